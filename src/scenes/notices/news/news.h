#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian {

enum class NewsCategory { Event, Important, Other };

/// One page of the announcements.
struct News {
  struct Meta {
    std::int64_t UnreadNumber = 0;
  };

  struct Post {
    static Post FromJson(const JsonObject& post);

    std::string PublishDateString() const;

    std::int64_t ID = 0;
    std::string Code;
    NewsCategory Category = NewsCategory::Other;
    std::string Title;
    /// HTML.
    std::string Body;
    std::int64_t Start = 0;
    std::int64_t End = 0;
    bool Readed = false;
  };

  News() = default;
  /// From the data of "news/list".
  explicit News(const JsonObject& reply);

  Meta meta;
  std::vector<Post> posts;
};

}  // namespace meridian
