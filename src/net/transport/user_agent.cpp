/*
 * Formats the app version and the fields of uname as "Google/version (system
 * release/Desktop/machine)".
 */
#include "net/transport/user_agent.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "net/net_host.h"

namespace meridian::CustomUserAgent {

std::string MakeUserAgentString() {
  constexpr char kDeviceModel[] = "Desktop";
  // Zeroed, so that the fields read as empty strings if uname fails.
  utsname system{};
  uname(&system);
  return fmt::format("Google/{} ({} {}/{}/{})", GetNetHost().GetAppVersion(), system.sysname,
                     system.release, kDeviceModel, system.machine);
}

}  // namespace meridian::CustomUserAgent
