#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/settings.h"

namespace meridian {

/// The program points this at the local server unless it is given.
inline constexpr Setting kServerListUrl{"server_list_url", ""};

/// The base of the web pages, ending with a slash: the setting "webview_site_url", or else the
/// server list's folder. Known before the list has arrived.
std::string GetWebviewSiteUrl();
/// The base of players' pictures: the setting "userdata_site_url", or else the server list's host.
std::string GetUserdataSiteUrl();

/// Where the server is and how requests to it are headed.
struct WWWClientConf {
  enum class EncryptType { None = 0, All = 1, UUID = 2 };

  /// Starts fetching the server list, unless that is under way. Requests wait for it.
  static void Initialize();
  /// Null until the server list has been installed.
  static WWWClientConf* Instance();
  /// Installs a configuration, with this device's id.
  static void SetConf(WWWClientConf conf);
  /// Changes the device id of the installed configuration, if there is one.
  static void UpdateUuid(std::string uuid);

  void SetUuid(std::string id) { uuid = std::move(id); }
  /// `apiUrl`, `userdataSiteUrl`, `secret` and `uuid` do not count.
  bool operator==(const WWWClientConf& other) const;

  std::string apiUrl;
  std::string userApiUrl;
  std::string masterApiUrl;
  std::string webviewSiteUrl;
  std::string userdataSiteUrl;
  EncryptType encryptType = EncryptType::None;
  std::string iv;
  int dri = 0;
  std::string secret;
  std::string uuid;
};

/// The build's version constants, and the configuration made from its entry of the server list.
class Repository {
 public:
  static constexpr char codeVersion[] = "1030003";
  /// The engine preference that a debug screen sets to 1 to use the QA entry from the next start.
  static constexpr char kQaPreference[] = "DebugModeChangeToQA";

  /// The version whose entry this run asks the server list for: the setting "app_version", by
  /// default the project's. A version that holds "3razid" sells gems through the web shop.
  static std::string GetVersion();
  /// Sixteen random ASCII characters, the same for the whole run.
  static const std::string& GetIV();

  void SetConf(const std::string& api, const std::string& webview, const std::string& userdata);
  /// Null before `SetConf`.
  const WWWClientConf* GetDefault() const;
  /// There is one configuration only, whatever the name.
  const WWWClientConf* Find(const std::string&) const { return GetDefault(); }
  std::vector<std::string> GetConfNames() const;

 private:
  std::map<std::string, WWWClientConf> _confs;
};

}  // namespace meridian
