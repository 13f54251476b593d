#include "scenes/notices/news/news.h"

#include "foundation/text/strings.h"
#include "scenes/notices/web_view/article.h"

namespace meridian {
namespace {

NewsCategory ParseCategory(std::string_view name) {
  if (name == "eve") return NewsCategory::Event;
  if (name == "imp") return NewsCategory::Important;
  return NewsCategory::Other;
}

}  // namespace

News::Post News::Post::FromJson(const JsonObject& post) {
  return {.ID = ParseLong(post.GetAsString("id")).GetOrElse(0),
          .Code = post.GetAsString("code"),
          .Category = ParseCategory(post.GetAsString("category")),
          .Title = post.GetAsString("title"),
          .Body = post.GetAsString("body"),
          .Start = ParseLong(post.GetAsString("started_at")).GetOrElse(0),
          .End = post.GetAsLong("ended_at"),
          .Readed = post.GetAsLong("readed") == 1};
}

std::string News::Post::PublishDateString() const { return FormatPublishDate(Start); }

News::News(const JsonObject& reply) {
  const JsonObject data = reply.GetAsDictionary("data");
  meta.UnreadNumber = data.GetAsDictionary("meta").GetAsLong("unread_number");
  for (const JsonObject& post : data.GetAsArray("posts")) posts.push_back(Post::FromJson(post));
}

}  // namespace meridian
