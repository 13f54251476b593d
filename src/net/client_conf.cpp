/*
 * Works out the server addresses and holds the configuration that requests use. Repository builds
 * a configuration from the addresses given to it and keeps it under one fixed name, while
 * WWWClientConf::SetConf installs one for the whole program and adds the device id. Until that
 * happens Instance returns null, so callers must check it. The site addresses come from settings
 * and need no installed configuration.
 */
#include "net/client_conf.h"

#include <algorithm>
#include <tuple>

#include "foundation/crypto.h"
#include "foundation/version.h"
#include "net/net_host.h"
#include "net/transport/server_list.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr Setting kWebviewSiteUrl{"webview_site_url", ""};
constexpr Setting kUserdataSiteUrl{"userdata_site_url", ""};
constexpr char kProduction[] = "production";
/// The version of the build, by which the server list is looked up. Empty for the project's own.
constexpr Setting kAppVersion{"app_version", ""};

struct InstalledConf {
  std::optional<WWWClientConf> conf;
};

struct RunIV {
  RunIV() {
    // `text` is already filled when this body runs. Replacing bytes above 127 keeps it ASCII
    // without changing its length.
    std::ranges::replace_if(text, [](unsigned char byte) { return byte > 127; }, '?');
  }

  std::string text = Crypt::MakeIV();
};

}  // namespace

std::string GetWebviewSiteUrl() {
  if (std::string url = kWebviewSiteUrl.Get(); !url.empty()) return url;
  const std::string list = kServerListUrl.Get();
  // The search for the slash starts at the query, so slashes inside the query do not count.
  // Without a query it starts at the end, and an empty list address gives an empty result.
  return list.substr(0, list.rfind('/', list.find('?')) + 1);
}

std::string GetUserdataSiteUrl() {
  if (std::string url = kUserdataSiteUrl.Get(); !url.empty()) return url;
  // The folder that holds the site's, which is the host's root unless the server keeps all its
  // addresses under a path.
  const std::string site = GetWebviewSiteUrl();
  const size_t host = site.find("//");
  if (host == std::string::npos) return "";
  const size_t root = site.find('/', host + 2);
  // Starts before the final slash to find the parent folder. A site at "//h/app/web/" gives
  // "//h/app/"; one at "//h/" finds only the slashes before the host, which lie before `root`, so
  // the root is used.
  const size_t above = site.size() > 1 ? site.rfind('/', site.size() - 2) : std::string::npos;
  return site.substr(0, (above == std::string::npos || above < root ? root : above) + 1);
}

void WWWClientConf::Initialize() { Service<ServerList>().Fetch(); }

WWWClientConf* WWWClientConf::Instance() {
  auto& conf = Service<InstalledConf>().conf;
  return conf ? &*conf : nullptr;
}

void WWWClientConf::SetConf(WWWClientConf conf) {
  // GetNetHost throws if no host is set; as this comes first, the configuration installed before
  // then stays.
  conf.SetUuid(GetNetHost().GetUUID());
  Service<InstalledConf>().conf = std::move(conf);
}

void WWWClientConf::UpdateUuid(std::string uuid) {
  if (WWWClientConf* conf = Instance()) conf->SetUuid(std::move(uuid));
}

bool WWWClientConf::operator==(const WWWClientConf& other) const {
  const auto compared = [](const WWWClientConf& conf) {
    return std::tie(conf.userApiUrl, conf.masterApiUrl, conf.webviewSiteUrl, conf.encryptType,
                    conf.iv, conf.dri);
  };
  return compared(*this) == compared(other);
}

std::string Repository::GetVersion() {
  // QA mode wins over the "app_version" setting.
  if (Service<ServerList>().IsDebugModeChangeToQA()) return "1.0.0_qa";
  const std::string version = kAppVersion.Get();
  return version.empty() ? GetProjectVersion() : version;
}

const std::string& Repository::GetIV() { return Service<RunIV>().text; }

void Repository::SetConf(const std::string& api, const std::string& webview,
                         const std::string& userdata) {
  WWWClientConf conf;
  conf.apiUrl = api;
  // The paths are appended directly, so `api` must end with a slash.
  conf.userApiUrl = api + "user/api/";
  conf.masterApiUrl = api + "master/api/";
  conf.webviewSiteUrl = webview;
  conf.userdataSiteUrl = userdata;
  conf.iv = GetIV();
  conf.dri = 1;
  // An existing entry is kept, so the first call decides. The device id is still empty here and is
  // added by WWWClientConf::SetConf.
  _confs.try_emplace(kProduction, std::move(conf));
}

const WWWClientConf* Repository::GetDefault() const {
  const auto found = _confs.find(kProduction);
  return found == _confs.end() ? nullptr : &found->second;
}

std::vector<std::string> Repository::GetConfNames() const {
  std::vector<std::string> names;
  for (const auto& entry : _confs) names.push_back(entry.first);
  return names;
}

}  // namespace meridian
