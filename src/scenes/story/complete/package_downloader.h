#pragma once

#include <vector>

#include "core/presents/bonus_item.h"
#include "foundation/option.h"
#include "platform/scene/component.h"
#include "resources/package_data_request.h"

namespace meridian::story::ticket_complete {

/// Collects the packages of a screen, one of each, and loads them together. Its tag is
/// `TicketCompleteDownloader`.
class PackageDownloader : public Component {
 public:
  template <class Package>
  void Add() {
    Add(Package());
  }
  void AddPackageForBonusItemKind(BonusItemKind kind);

  /// Also loads the characters' pictures.
  void Download();
  /// Stays false after a failure, when a notice leads back to the title.
  bool IsReady() const { return _isReady; }

  template <class Package>
  Option<Package> Find() const {
    Package package;
    const auto found = Find(package.Code());
    if (!found) return {};
    static_cast<PackageDataRequest&>(package) = *found;
    return package;
  }
  Option<PackageDataRequest> Find(const std::string& code) const;
  Option<PackageDataRequest> FindPackageForBonusItemKind(BonusItemKind kind) const;

 private:
  void Add(PackageDataRequest request);
  Routine DownloadPackages();

  std::vector<PackageDataRequest> _packageDataRequests;
  bool _isReady = false;
};

}  // namespace meridian::story::ticket_complete
