/*
 * Works out which resources a ticket's scenes use, loads the packages that hold them and prepares
 * the contents for playback. `Collect` gathers the distinct resources, `KeepOnePerPackage` reduces
 * them to one for each package, and `CreateRequest` turns those into requests that are loaded
 * together. Only after that are background images read into the factory's cache and voice sheets
 * registered. The loaded requests stay in `_packages`, where `Find` looks them up.
 */
#include "story/content/playback/download_resources.h"

#include <algorithm>

#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/content/playback/story_ticket.h"
#include "story/content/scene/story_scene.h"

namespace meridian::story {
namespace {

using ResourceType = DependentResource::ResourceType;
using Resources = std::vector<DependentResource>;

constexpr char kStoryEffectName[] = "story_effect";

// Only a voice request depends on the resource's name; the other kinds have one fixed package
// each.
PackageDataRequest CreateRequest(const DependentResource& resource) {
  switch (resource.Type) {
    case ResourceType::StoryBg:
      return StoryBg();
    case ResourceType::Character:
      return CharaPrefab();
    case ResourceType::Voice:
      return PackageVoice(resource.Name);
    case ResourceType::Effect:
      return StoryEffectPrefab();
    case ResourceType::CutIn:
      return StoryCutIn();
  }
  return {};
}

// The first resource of each package is kept, in order. Characters a and b with voice sheets v1
// and v2 come out as a, v1 and v2.
Resources KeepOnePerPackage(const Resources& resources) {
  Resources kept;
  for (const DependentResource& resource : resources) {
    const auto shares = [&](const auto& other) { return resource.SharesPackageWith(other); };
    if (std::ranges::none_of(kept, shares)) kept.push_back(resource);
  }
  return kept;
}

// The arguments are taken by value, so the routine holds its own copies across each wait.
Routine PreloadRawImages(Resources resources, PackageDataRequest backgrounds,
                         Ref<RawImageLoaderFactory> factory) {
  for (const DependentResource& resource : resources) {
    if (resource.Type != ResourceType::StoryBg) continue;
    auto bytes = co_await backgrounds.LoadString(resource.Name);
    // An image that could not be read is left out of the cache, and the loop goes on with the next
    // one.
    if (bytes) factory->AddToCache(resource.Name, std::move(*bytes));
  }
}

}  // namespace

Resources ResourceNameCollector::GetDependentResourceNames(const StoryScene& scene) {
  Resources resources;
  if (!scene.Background.ImageName.empty()) {
    resources.push_back({ResourceType::StoryBg, scene.Background.ImageName});
  }
  for (const auto& chara : scene.Characters) {
    resources.push_back({ResourceType::Character, chara.ImageName});
  }
  // The sheet is what gets downloaded, so several lines from one sheet lead to a single resource
  // in `Collect`.
  if (scene.Speech.Voice) resources.push_back({ResourceType::Voice, scene.Speech.Voice->Sheet});
  // Animation effects and popups come from the same package, so one entry covers both however many
  // there are.
  if (!scene.AnimationEffects.empty() || !scene.Popups.empty()) {
    resources.push_back({ResourceType::Effect, kStoryEffectName});
  }
  if (scene.CutIn) resources.push_back({ResourceType::CutIn, scene.CutIn->ImageName});
  return resources;
}

Resources ResourceNameCollector::Collect(const StoryTicket& ticket) {
  Resources resources;
  for (const StoryScene& scene : ticket.GetScenes()) {
    for (const DependentResource& resource : GetDependentResourceNames(scene)) {
      // Compares kind and name, so different images of one package all remain; the preload needs
      // each name.
      if (std::ranges::count(resources, resource) == 0) resources.push_back(resource);
    }
  }
  return resources;
}

Task<bool> DownloadResources::Download(std::shared_ptr<const StoryTicket> ticket,
                                       Ref<RawImageLoaderFactory> factory) {
  // Emptied first, so that after a failed download `Find` returns nothing instead of packages from
  // an earlier ticket.
  _packages.clear();
  const Resources resources = ticket ? ResourceNameCollector::Collect(*ticket) : Resources();
  const Resources needs = KeepOnePerPackage(resources);
  std::vector<PackageDataRequest> requests;
  for (const DependentResource& need : needs) requests.push_back(CreateRequest(need));
  // An empty list ends here without a load. A null ticket takes the same path, as its resources
  // are empty.
  if (requests.empty() || !co_await LoadPackage(requests)) co_return false;

  _packages = requests;
  if (const auto backgrounds = Find<StoryBg>()) {
    // Takes the full `resources`, not `needs`, which holds only one background for the whole
    // package.
    co_await PreloadRawImages(resources, *backgrounds, factory);
  }
  // `requests` was built from `needs` in the same order, so index i refers to the same package in
  // both. Voices are merged only when their names are equal, so no sheet is missed.
  for (std::size_t i = 0; i < needs.size(); ++i) {
    if (needs[i].Type != ResourceType::Voice) continue;
    GetSound().AddCueSheet(needs[i].Name, requests[i].GetBinder());
  }
  co_return true;
}

std::optional<PackageDataRequest> DownloadResources::FindByCode(const std::string& code) const {
  const auto found = std::ranges::find(_packages, code, &PackageDataRequest::Code);
  return found == _packages.end() ? std::nullopt : std::optional(*found);
}

}  // namespace meridian::story
