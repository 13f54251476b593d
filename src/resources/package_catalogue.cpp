/*
 * Gives particular packages their behaviour after binding and their own paths and names. The two
 * built-in sound packages pass a hook to `PackageDataRequest`, which replaces a cue sheet at once
 * or after the scene is unloaded. Voice packages add one sheet for each partition in the manifest,
 * so the request must have been set up first.
 */
#include "resources/package_catalogue.h"

#include <fmt/core.h>

#include "foundation/text/strings.h"
#include "platform/reactive/observable.h"
#include "platform/scene/world.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

void ReplaceCueSheet(const std::string& name, const std::shared_ptr<BaseBinder>& binder) {
  // A binder that was released in the meantime would leave the game silent.
  const auto* packed = dynamic_cast<const ArchiveBinder*>(binder.get());
  // The cast also gives null for a null binder or a `DirectoryBinder`. This test must come before
  // the removal, or the old sheet would be lost with nothing to replace it.
  if (!packed || packed->GetArchiveFsBinder().archives.empty()) return;
  GetSound().RemoveCueSheet(name);
  GetSound().AddCueSheet(name, binder);
}

namespace {

void ReplaceEffects(const PackageDataRequest& request) {
  ReplaceCueSheet("BUILDIN_SE", request.GetBinder());
}

void ReplaceMusicAfterScene(const PackageDataRequest& request) {
  // The lambda holds the binder and not the request, so the request may be gone by then. `First`
  // limits this to a single unload.
  Observe(World::Get().OnSceneUnloaded)
      .First()
      .Subscribe(Owner::App(),
                 [binder = request.GetBinder()] { ReplaceCueSheet("BUILDIN_BGM", binder); });
}

void AddVoiceCueSheets(const PackageDataRequest& request, const std::string& baseName) {
  for (const Partition& partition : request.GetManifest().partitions) {
    // Partition 1 takes the bare name and partition 3 of "VOICE_STORY" becomes "VOICE_STORY_3".
    // All of them share the one binder.
    const std::string name =
        partition.number == 1 ? baseName : fmt::format("{}_{}", baseName, partition.number);
    GetSound().AddCueSheet(name, request.GetBinder());
  }
}

// Digits and apostrophes continue a word but cannot begin one: "A2B" gives "A2b", while "2ND"
// gives "2Nd".
std::string ToTitleCase(std::string_view text) {
  std::string title = ToLower(text);
  bool isInWord = false;
  for (char& c : title) {
    const bool isLetter = c >= 'a' && c <= 'z';
    const bool continuesWord = IsAsciiLetterOrDigit(c) || c == '\'';
    // `isLetter` was taken before this change, so the new capital still counts as part of the word
    // below.
    if (isLetter && !isInWord) c += 'A' - 'a';
    isInWord = isLetter || (isInWord && continuesWord);
  }
  return title;
}

}  // namespace

PackageBGMBuildin::PackageBGMBuildin()
    : PackageDataRequest("PackageBGMBuildin", DecryptTypes::None, &ReplaceMusicAfterScene) {}

PackageSEBuildin::PackageSEBuildin()
    : PackageDataRequest("PackageSEBuildin", DecryptTypes::None, &ReplaceEffects) {}

Task<Sprite> PackageTextureLoginstamp::RequestLoadPanelImageAsync(
    const std::string& stampCode) const {
  return LoadSprite("/bg/" + stampCode + ".png");
}

Task<Sprite> PackageTextureLoginstamp::RequestLoadPanelStandPictureAsync(
    const std::string& standPicCode, const std::string& charaCode) const {
  return LoadSprite("/chara/" + (standPicCode.empty() ? charaCode : standPicCode) + ".png");
}

void PackageVoiceCommon::AddCueSheet() const { AddVoiceCueSheets(*this, "VOICE_COMMON"); }

void PackageVoiceStory::AddCueSheet() const { AddVoiceCueSheets(*this, "VOICE_STORY"); }

void PackageVoiceAvatar::AddCueSheet() const { AddVoiceCueSheets(*this, "VOICE_AVATAR"); }

// The base is initialised before the member, so the name is read before it is moved from.
PackageVoiceParametric::PackageVoiceParametric(std::string sheetName)
    : PackageDataRequest(CreatePackageName(sheetName)), SheetName(std::move(sheetName)) {}

std::string PackageVoiceParametric::CreatePackageName(std::string_view sheetName) {
  std::vector<std::string> pieces = Split(sheetName, "_");
  // Drops any further pieces and fills in missing ones with empty text, so both indexes below
  // exist: "VOICE" alone gives "PackageVoice".
  pieces.resize(2);
  return "Package" + ToTitleCase(pieces[0]) + ToTitleCase(pieces[1]);
}

}  // namespace meridian
