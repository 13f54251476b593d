/*
 * Downloads the list of API servers and turns the entry for the running version into the shared
 * WWWClientConf. Fetch sends the request, OnAnswer checks the result and Install reads the body.
 * The fetching flag drops on success, failure and Cancel alike, so a waiting caller has to look at
 * WWWClientConf::Instance to learn the outcome.
 */
#include "net/transport/server_list.h"

#include "foundation/json/json.h"
#include "foundation/log.h"
#include "net/client_conf.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"

namespace meridian {

void ServerList::Fetch() {
  if (std::exchange(_isFetching, true)) return;
  LogInfo("Getting Server List");
  Service<HttpClient>().Send({.url = kServerListUrl.Get(),
                              .headers = {{"Content-Type", "application/json; charset=UTF-8"}}},
                             {_fetch, [this](const HttpResponse& answer) { OnAnswer(answer); }});
}

void ServerList::Cancel() {
  _fetch.Reset();
  // A flag left set would make the next Fetch return at once.
  _isFetching = false;
}

void ServerList::OnAnswer(const HttpResponse& answer) {
  _isFetching = false;
  if (!answer.IsOk()) {
    LogWarning("Getting Server List failed: {}", answer.Describe());
    return;
  }
  LogInfo("Getting Server List Success!");
  Install(answer.body);
}

void ServerList::Install(std::string_view body) {
  _isDebugModeChangeToQA = Service<Preferences>().GetInt(Repository::kQaPreference, 0) == 1;
  const std::string version = Repository::GetVersion();
  const Json list = Json::TryParse(body).GetOrElse(Json());
  Repository repository;
  for (const Json& entry : list["google"].Elements()) {
    const auto apiUrl = entry["apiUrl"].AsString();
    if (!apiUrl || entry["version"] != Json(version)) continue;
    repository.SetConf(*apiUrl, GetWebviewSiteUrl(), GetUserdataSiteUrl());
    LogInfo("version = {}", version);
    LogInfo("apiUrl = {}", *apiUrl);
  }
  // Without a matching entry the configuration in force stays as it was.
  if (const WWWClientConf* conf = repository.GetDefault()) return WWWClientConf::SetConf(*conf);
  LogWarning("The server list has no entry for version {}", version);
}

}  // namespace meridian
