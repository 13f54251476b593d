#include "server/core/action.h"

namespace meridian::server {
namespace {

const JsonArray& GetNotices(const Call& call) {
  return call.ReadContent("data/private_news.json").Elements();
}

Json ListNotices(Call& call) { return JsonObject{{"posts", GetNotices(call)}}; }

Json ReadNotice(Call& call) {
  call.player.Table("private_news_read").Set(call.GetText("private_news_cd"), call.now);
  return JsonObject();
}

const UserAction kList("privatenews/list", ListNotices);
const UserAction kRead("privatenews/read", ReadNotice);

}  // namespace
}  // namespace meridian::server
