#include "server/core/action.h"

namespace meridian::server {
namespace {

constexpr char kReadNotices[] = "private_news_read";

/// Written by content/news/recipe.py. In the sample, every player has the same ones.
const Json& GetNotices(const Call& call) { return call.ReadContent("data/private_news.json"); }

Json ListNotices(Call& call) { return JsonObject{{"posts", GetNotices(call).Elements()}}; }

/// Harmless when repeated, as after a lost reply.
Json ReadNotice(Call& call) {
  const std::string code = call.GetText("private_news_cd");
  if (!FindRowIn(GetNotices(call), "private_news_cd", code)) {
    throw Refusal::BadParameters("no private notice " + code);
  }
  call.player.Mark(kReadNotices, code, call.now);
  return JsonObject();
}

const UserAction kList("privatenews/list", ListNotices);
const UserAction kRead("privatenews/read", ReadNotice);

}  // namespace
}  // namespace meridian::server
