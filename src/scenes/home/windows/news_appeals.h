#pragma once

#include "foundation/text/date_time.h"
#include "scenes/notices/news/news.h"

namespace meridian::home {

struct News : meridian::News {
  using meridian::News::News;

  /// The unread posts of the last day, which open by themselves.
  std::vector<Post> Appeals(int64_t now) const {
    std::vector<Post> appeals = posts;
    std::erase_if(appeals, [now](const Post& post) {
      return post.Readed || post.Start <= now - kSecondsPerDay;
    });
    return appeals;
  }
};

}  // namespace meridian::home
