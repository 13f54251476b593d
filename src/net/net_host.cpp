/*
 * Keeps the application's INetHost in a shared slot, sharing its ownership; GetNetHost throws
 * std::logic_error while the slot is empty.
 */
#include "net/net_host.h"

#include "platform/scene/engine.h"

namespace meridian {
namespace {

struct InstalledHost {
  std::shared_ptr<INetHost> host;
};

}  // namespace

void SetNetHost(std::shared_ptr<INetHost> host) { Service<InstalledHost>().host = std::move(host); }

INetHost& GetNetHost() {
  const auto& host = Service<InstalledHost>().host;
  if (!host) throw std::logic_error("the server client is used before SetNetHost");
  return *host;
}

}  // namespace meridian
