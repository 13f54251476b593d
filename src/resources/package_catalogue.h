#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "resources/package_data_request.h"

namespace meridian {
namespace detail {

template <std::size_t N>
struct PackageCode {
  constexpr PackageCode(const char (&code)[N]) { std::copy_n(code, N, text); }

  char text[N];
};

template <PackageCode kCode, auto kDecryptType = PackageDataRequest::DecryptTypes::None>
struct Package : PackageDataRequest {
  Package() : PackageDataRequest(kCode.text, kDecryptType) {}
};

template <PackageCode kCode>
using NotPackage = Package<kCode, PackageDataRequest::DecryptTypes::OnLoadDecript>;

}  // namespace detail

// The codes are the server's, byte for byte. docs/content.md lists the paths in each package.
using NotPackagePrefabAvatarRoom = detail::NotPackage<"NotPackagePrefabAvatarRoom3">;
using NotPackagePrefabCard = detail::NotPackage<"NotPackagePrefabCard3">;
using NotPackageTextureCard = detail::NotPackage<"NotPackageTextureCard">;
using NotPackageTextureDownload = detail::NotPackage<"NotPackageTextureDownload">;
using NotPackageTextureStill = detail::NotPackage<"NotPackageTextureStill">;
using NotPackageTextureStoryBg = detail::NotPackage<"NotPackageTextureStoryBg">;
using NotPackageTextureTutorial = detail::NotPackage<"NotPackageTextureTutorial">;

using PackagePrefabElectEventEffect = detail::Package<"PackagePrefabStoryEffectForSprites">;
using PackagePrefabStoryChara = detail::Package<"PackagePrefabStoryChara">;
using PackagePrefabStoryEffect = detail::Package<"PackagePrefabStoryEffectForSprites_2">;

using PackageTextureAvatar = detail::Package<"PackageTextureAvatar">;
using PackageTextureBanner = detail::Package<"PackageTextureBanner">;
using PackageTextureBarterstamp = detail::Package<"PackageTextureBarterstamp">;
using PackageTextureCard = detail::Package<"PackageTextureCard">;
using PackageTextureChara = detail::Package<"PackageTextureChara">;
using PackageTextureCharaSelection = detail::Package<"PackageTextureCharaSelection">;
using PackageTextureCollectevent = detail::Package<"PackageTextureCollectevent">;
using PackageTextureCollection = detail::Package<"PackageTextureCollection">;
using PackageTextureElectEvent = detail::Package<"PackageTextureCollectevent">;
using PackageTextureGacha = detail::Package<"PackageTextureGacha">;
using PackageTextureItem = detail::Package<"PackageTextureItem">;
using PackageTextureMinigame = detail::Package<"PackageTextureMinigame">;
using PackageTextureMission = detail::Package<"PackageTextureMission">;
using PackageTexturePanelmission = detail::Package<"PackageTexturePanelmission">;
using PackageTextureScenarioevent = detail::Package<"PackageTextureScenarioevent">;
using PackageTextureShopBilling = detail::Package<"PackageTextureShopBilling">;
using PackageTextureShopCombinedsale = detail::Package<"PackageTextureShopCombinedsale">;
using PackageTextureShopScenariosale = detail::Package<"PackageTextureShopScenariosale">;
using PackageTextureStill = detail::Package<"PackageTextureStill">;
using PackageTextureStoryCutin = detail::Package<"PackageTextureStoryCutin">;
using PackageTextureStorySpecial = detail::Package<"PackageTextureStorySpecial">;

using PackageVoiceEvent = detail::Package<"PackageVoiceEvent">;
using PackageVoiceGacha = detail::Package<"PackageVoiceGacha">;
using PackageVoiceMinigame = detail::Package<"PackageVoiceMinigame">;
using PackageVoiceMypage = detail::Package<"PackageVoiceMypage">;

/// The sounds of a bound archive package become the cue sheet `name`, in place of those that it
/// held. A binder released in the meantime changes nothing: the sheet keeps its sounds.
void ReplaceCueSheet(const std::string& name, const std::shared_ptr<BaseBinder>& binder);

/// Takes the place of the shipped music when the current scene is unloaded.
struct PackageBGMBuildin : PackageDataRequest {
  PackageBGMBuildin();
};

/// Takes the place of the shipped sound effects as soon as it is bound.
struct PackageSEBuildin : PackageDataRequest {
  PackageSEBuildin();
};

struct PackageTextureLoginstamp : detail::Package<"PackageTextureLoginstamp"> {
  Task<Sprite> RequestLoadPanelImageAsync(const std::string& stampCode) const;
  /// The character's own picture stands in for an empty `standPicCode`.
  Task<Sprite> RequestLoadPanelStandPictureAsync(const std::string& standPicCode,
                                                 const std::string& charaCode) const;
};

struct PackageVoiceCommon : detail::Package<"PackageVoiceCommon"> {
  /// After the load: registers each partition's cue sheet. Repeating it changes nothing.
  void AddCueSheet() const;
};

struct PackageVoiceStory : detail::Package<"PackageVoiceStory"> {
  /// As `PackageVoiceCommon::AddCueSheet`.
  void AddCueSheet() const;
};

struct PackageVoiceAvatar : detail::Package<"PackageVoiceAvatar"> {
  /// As `PackageVoiceCommon::AddCueSheet`.
  void AddCueSheet() const;
};

/// The voice package that holds a given cue sheet.
struct PackageVoiceParametric : PackageDataRequest {
  explicit PackageVoiceParametric(std::string sheetName);

  /// "VOICE_STORY_2" gives "PackageVoiceStory".
  static std::string CreatePackageName(std::string_view sheetName);

  std::string SheetName;
};

}  // namespace meridian
