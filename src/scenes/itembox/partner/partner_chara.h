#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/json.h"
#include "platform/graphics/sprite.h"

namespace meridian::partner {

struct ChangePartnerConfig {
  /// The guide, who sees the player off after her first choice.
  static constexpr char TutorialCharaCd[] = "12";
  static constexpr char TutorialVoiceSheet[] = "VOICE_COMMON";
  static constexpr char TutorialVoiceCd[] = "12235";

  /// The tutorial's steps that the choice tells apart, by name. A name not listed is -1.
  static int64_t TutorialID(std::string_view name) {
    static constexpr std::pair<std::string_view, int64_t> kTutorialIDList[] = {
        {"TUTORIAL_PROLOGUE_8", 1007},
        {"TUTORIAL_PROLOGUE_SKIP", 1100},
        {"TUTORIAL_END", 9999},
    };
    for (const auto& [key, id] : kTutorialIDList) {
      if (key == name) return id;
    }
    return -1;
  }
};

/// A keeper who can be chosen, and how far the player is in his story.
struct Chara {
  /// Unset until its load has ended. A file that is missing gives an empty sprite.
  using Picture = std::optional<Sprite>;

  Chara(const JsonObject& row, const JsonObject& status, int64_t serverTime);

  /// The selectable rows of the character master, in its order.
  static std::vector<std::shared_ptr<Chara>> ListSelectable(const std::vector<JsonObject>& rows,
                                                            const JsonObject& storyStatus,
                                                            int64_t serverTime);

  bool HasInterruptionData() const { return currentChapterNo != 0; }
  std::string OutlineImageName() const;

  bool isStoryRelease = false;
  std::string charaCode;
  std::string charaName;
  std::string charaFullname;
  std::string description;
  std::string attribute;
  std::string adToken;
  bool isRouteACleared = false;
  bool isRouteBCleared = false;
  bool isSelected = false;
  int64_t currentChapterNo = 0;
  bool isClear = false;
  std::vector<JsonObject> voiceList;
  JsonObject selectedVoice;
  JsonObject peepingInfo;

  Picture TextureSelect;
  Picture TextureVisual;
  Picture TextureButton;
  Picture TextureOutline;
  Picture TextureThumbnail;
};

/// Shared, because pictures still arrive while the views show him.
using CharaPtr = std::shared_ptr<Chara>;

/// Cuts short whatever voice is playing. `voice` has a "sheet" and a "voice_cd".
void PlayCharaVoice(const JsonObject& voice);

}  // namespace meridian::partner
