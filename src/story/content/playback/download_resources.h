#pragma once

#include <string>
#include <vector>

#include "platform/scene/routine.h"
#include "resources/package_catalogue.h"

namespace meridian::story {

class RawImageLoaderFactory;
class StoryTicket;
struct StoryScene;

using StoryBg = NotPackageTextureStoryBg;
using CharaPrefab = PackagePrefabStoryChara;
using PackageVoice = PackageVoiceParametric;
using StoryEffectPrefab = PackagePrefabStoryEffect;
using StoryCutIn = PackageTextureStoryCutin;

/// A file or cue sheet that a scene needs.
struct DependentResource {
  enum class ResourceType { StoryBg, Character, Voice, Effect, CutIn };

  /// Each cue sheet is a package of its own; all files of another kind share one.
  bool SharesPackageWith(const DependentResource& other) const {
    return Type == other.Type && (Type != ResourceType::Voice || Name == other.Name);
  }
  bool operator==(const DependentResource&) const = default;

  ResourceType Type;
  std::string Name;
};

namespace ResourceNameCollector {

/// Without repeats, in the order of first appearance.
std::vector<DependentResource> Collect(const StoryTicket& ticket);
std::vector<DependentResource> GetDependentResourceNames(const StoryScene& scene);

}  // namespace ResourceNameCollector

/// Installs the packages of a ticket, reads its backgrounds ahead and registers its voices.
class DownloadResources {
 public:
  /// False when the ticket needs nothing at all, or when a package could not be loaded.
  Task<bool> Download(std::shared_ptr<const StoryTicket> ticket,
                      Ref<RawImageLoaderFactory> factory);

  /// The downloaded package of that kind, such as `StoryBg`.
  template <class T>
  std::optional<PackageDataRequest> Find() const {
    return FindByCode(T().Code());
  }

 private:
  std::optional<PackageDataRequest> FindByCode(const std::string& code) const;

  std::vector<PackageDataRequest> _packages;
};

}  // namespace meridian::story
