/*
 * Gathers package requests without repeats and loads them in one routine. Callers add what they
 * need, call `Download`, then poll `IsReady`. Lookups search the list of requests, so a hit tells
 * that a package was asked for, not that it has arrived.
 */
#include "scenes/story/complete/package_downloader.h"

#include <algorithm>

#include "core/presents/present_pictures.h"
#include "platform/scene/templates/schema.h"
#include "resources/resource_data_manager.h"

namespace meridian::story::ticket_complete {

static const ComponentRegistration<PackageDownloader> kRegistered("TicketCompleteDownloader");

void PackageDownloader::Add(PackageDataRequest request) {
  // The first request with a code stays; a later one with the same code is dropped.
  if (!Find(request.Code())) _packageDataRequests.push_back(std::move(request));
}

void PackageDownloader::AddPackageForBonusItemKind(BonusItemKind kind) {
  if (kind != BonusItemKind::Unknown) Add(PresentPictures().GetPackage(kind));
}

void PackageDownloader::Download() {
  // Cleared before the routine starts, so that an earlier success can't pass for this load.
  _isReady = false;
  Add<PackageTextureChara>();
  StartRoutine(DownloadPackages());
}

Routine PackageDownloader::DownloadPackages() {
  _isReady = co_await LoadPackage(_packageDataRequests);
}

Option<PackageDataRequest> PackageDownloader::Find(const std::string& code) const {
  const auto found = std::ranges::find(_packageDataRequests, code, &PackageDataRequest::Code);
  if (found == _packageDataRequests.end()) return {};
  return *found;
}

Option<PackageDataRequest> PackageDownloader::FindPackageForBonusItemKind(
    BonusItemKind kind) const {
  if (kind == BonusItemKind::Unknown) return {};
  return Find(PresentPictures().GetPackage(kind).Code());
}

}  // namespace meridian::story::ticket_complete
