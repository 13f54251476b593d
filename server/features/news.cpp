/*
 * Serves the news list and keeps track of what the player has read. GetCurrentPosts picks the
 * posts that are running and adds the read flag from the "news_read" marks; ListNews filters,
 * counts and pages them. ReadNews and ReadTodaysNews write those same marks, so they must use the
 * post's id as text.
 */
#include "foundation/text/date_time.h"
#include "server/core/prepared_player.h"

namespace meridian::server {
namespace {

/// The posts that are running now, as they are sent. The file lists them newest first.
std::vector<JsonObject> GetCurrentPosts(const Call& call) {
  std::vector<JsonObject> posts;
  for (const Json& row : call.ReadContent("data/news.json").Elements()) {
    JsonObject post = row.Members();
    const int64_t start = post.GetAsLong("started_at");
    // Both ends are inclusive: a post still shows in the very second of its "ended_at".
    if (call.now < start || call.now > post.GetAsLong("ended_at")) continue;
    const bool isRead = call.player.HasMarked("news_read", post.GetAsString("id"));
    post.Set("started_at", std::to_string(start));
    post.Set("readed", isRead ? 1 : 0);
    posts.push_back(post);
  }
  return posts;
}

Json ListNews(Call& call) {
  const std::string category = call.params.GetAsString("category");
  const int64_t limit = call.params.GetAsInt("limit", 20);
  // Pages count from 1, so page 2 with a limit of 20 covers indexes 20 to 39. The cast makes the
  // multiplication 64-bit.
  const int64_t first = (int64_t{call.params.GetAsInt("page", 1)} - 1) * limit;
  JsonArray page;
  int64_t index = 0;
  int unread = 0;
  for (const JsonObject& post : GetCurrentPosts(call)) {
    if (!category.empty() && post.GetAsString("category") != category) continue;
    // Counted before the page is cut, so the number covers every running post of the category and
    // not just those on this page.
    if (post.GetAsInt("readed") == 0) ++unread;
    if (index >= first && index < first + limit) page.push_back(post);
    // Advances only for posts that passed the category filter, which keeps the pages full.
    ++index;
  }
  const JsonObject meta{{"unread_number", unread}};
  return JsonObject{{"data", JsonObject{{"meta", meta}, {"posts", page}}}};
}

Json ReadNews(Call& call) {
  call.player.Mark("news_read", std::to_string(call.GetNumber("id")), call.now);
  return JsonObject();
}

Json NotePageShown(Call& call) {
  call.player.Mark("pages_shown", call.GetText("page_key"), call.now);
  return JsonObject();
}

/// Unread posts of the last day open by themselves on the home screen.
void ReadTodaysNews(Call& call) {
  for (const Json& post : call.ReadContent("data/news.json").Elements()) {
    // Posts that started a full day ago or earlier stay unread; one from 23 hours ago is marked.
    if (post.Members().GetAsLong("started_at") + kSecondsPerDay <= call.now) continue;
    call.player.Mark("news_read", post.Members().GetAsString("id"), call.now);
  }
}

const PlayerStep kUpToDate("after_tutorial", ReadTodaysNews);
const UserAction kList("news/list", ListNews);
const UserAction kRead("news/read", ReadNews);
const UserAction kShow("webview/show", NotePageShown);

}  // namespace
}  // namespace meridian::server
