#include "scenes/notices/private/private_notice.h"

#include <algorithm>

#include "scenes/notices/web_view/article.h"

namespace meridian {

PrivateNotice PrivateNotice::FromJson(const JsonObject& post) {
  return {.PrivateNewsCd = post.GetAsString("private_news_cd"),
          .Title = post.GetAsString("title"),
          .Body = post.GetAsString("body"),
          .StartedAt = post.GetAsLong("started_at")};
}

std::vector<PrivateNotice> PrivateNotice::ListStarted(const std::vector<JsonObject>& posts,
                                                      std::int64_t now) {
  std::vector<PrivateNotice> notices;
  for (const JsonObject& post : posts) {
    PrivateNotice notice = FromJson(post);
    if (notice.StartedAt <= now) notices.push_back(std::move(notice));
  }
  std::ranges::stable_sort(notices, std::greater(), &PrivateNotice::StartedAt);
  return notices;
}

std::string PrivateNotice::PublishDateString() const { return FormatPublishDate(StartedAt); }

}  // namespace meridian
