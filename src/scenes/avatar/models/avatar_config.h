#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The words of the avatars: types, categories, their tables and the voices of each type.
namespace meridian {

struct AvatarConfig {
  static constexpr char MyAvatarType[] = "mav";
  static constexpr char PartnerAvatarType[] = "pav";
  static constexpr char RoomAvatarType[] = "rav";
  /// The avatar character of a player who has not chosen a partner avatar yet.
  static constexpr char defaultCharaCd[] = "1000";

  static constexpr float defaultPartnerPosX = -175;
  static constexpr float defaultPartnerPosY = 600;
  static constexpr float defaultPartnerPosZ = 0;
  /// Where a partner figure waits while it is out of the room but still equipped.
  static constexpr float removePartnerPosX = 10000;
  static constexpr float removePartnerPosY = 10000;

  static constexpr int ListMaxCountPerPage = 16;
  static constexpr int PlacementNumMax = 40;
  static constexpr int IntervalZ = 50;
  static constexpr int TempZ = -50;
  /// Moves a figure this far back, so that its copy hides it while it is dressed anew.
  static constexpr int TempLayerZ = 10000;
  static constexpr float DrawPanelWidth = 750;
  static constexpr float DrawPanelHeight = 1334;
  static constexpr int MinZ = 30;
  static constexpr int MaxZ = 10000;
  static constexpr int RotateAngleOnce = 15;
  static constexpr int RotateAngleMax = 360;
  static constexpr int FinishAvatarBodyLayer = 10;
  static constexpr float VoiceInterval = 13;
  static constexpr int CaptureMyAvatarZ = -100;
  static constexpr char CaptureLayerName[] = "Capture";
  static constexpr char ClosetItemCd[] = "cex_001_001";
  static constexpr char MEyesOpen[] = "m_eyes_open";
  static constexpr char MEyesClose[] = "m_eyes_close";

  /// The keepers offered as partner avatars, "1" to "12".
  static const std::vector<std::string>& SelectableCharaList();
  /// Sort key to the key of its label, for the closet and for the dress-up screens.
  static const std::map<int, std::string>& AvatarSortCategory_Closet();
  static const std::map<int, std::string>& AvatarSortCategory_Foremost();
  static const std::map<int, std::string>& AvatarShopSortCategory();
  static const std::map<std::string, int>& AvatarTypeTabNumber();
  static const std::map<std::string, std::vector<std::string>>& ClosetFilterCategory();

  /// Whether a position marks the partner figure as taken out of the room; z does not count.
  static bool IsPartnerAvatarRemovePosition(float x, float y, float z);
};

/// The categories of avatar items. Each member's name is the code the server sends.
struct AvatarCategoryConfig {
  enum class ItemCategory : int {
    None,
    rav_01,
    rav_02,
    rav_03,
    rav_04,
    rav_05,
    rav_06,
    rav_07,
    mav_01,
    mav_02,
    mav_03,
    mav_04,
    mav_05,
    mav_06,
    mav_07,
    mav_08,
    mav_09,
    mav_10,
    mav_11,
    mav_12,
    pav_01,
    pav_02,
    pav_03,
    pav_04,
    pav_05,
    pav_06,
    pav_07,
    pav_08,
    pav_09,
    pav_10,
  };
  static constexpr int kCount = 30;

  /// The code, such as "mav_04"; empty for a value outside the table.
  static std::string_view getCd(ItemCategory category);
  /// The text key of the category's name; empty for None and for a value outside the table.
  static std::string_view getCsvKey(ItemCategory category);
};

struct AvatarVoiceConfig {
  static constexpr char Sheet[] = "VOICE_AVATAR";
  /// For each type, two codes for each keeper: keeper x 1000 + 122 and 123 for "mav", 124 and 125
  /// for "pav", 126 and 127 for "rav". The map's order is that of the types: "mav", "pav", "rav".
  static const std::vector<std::pair<std::string, std::vector<std::string>>>& AvatarVoiceLists();
};

}  // namespace meridian
