#pragma once

#include "events/common/models/item_event.h"

namespace meridian {
namespace collect_event {

using events::Record;

/// A character's figure.
struct CharaBase : Record {
  using Record::Record;

  std::string base_no = ReadText("base_no");
  std::string face_type = ReadText("face_type");
};

/// How a touch is presented, and the figure after it.
struct TouchBase : CharaBase {
  using CharaBase::CharaBase;

  /// Empty unless both parts are given.
  static std::string GetSoundName(const std::string& sheet, const std::string& code);

  std::string EffectSoundName() const { return GetSoundName(effect_se_sheet, effect_se_cd); }
  std::string VoiceSoundName() const { return GetSoundName(voice_sheet, voice_cd); }

  std::string effect_cd = ReadText("effect_cd");
  std::string effect_se_sheet = ReadText("effect_se_sheet");
  std::string effect_se_cd = ReadText("effect_se_cd");
  std::string message_text = ReadText("message_text");
  std::string voice_sheet = ReadText("voice_sheet");
  std::string voice_cd = ReadText("voice_cd");
};

/// A stage of the touch game. It needs one touch for each pattern.
struct Stage : Record {
  using CharaBase = collect_event::CharaBase;
  using BulkTouch = TouchBase;

  struct Pattern : TouchBase {
    using TouchBase::TouchBase;

    /// The touches already made when the pattern applies.
    int touch_count = ReadInt("touch_count");
  };

  struct Marker : Record {
    using Record::Record;

    float x = ReadFloat("x");
    float y = ReadFloat("y");
    float rotation = ReadFloat("rotation");
  };

  using Record::Record;

  std::string BgmSoundName() const { return "BUILDIN_BGM/" + bgm_cd; }
  int NumRequiredTouches() const { return static_cast<int>(pattern_list.size()); }
  const Pattern* GetPatternByRemainCount(int remainTouchCount) const;
  /// The stage's own figure when no pattern applies.
  CharaBase GetCharaPatternByRemainCount(int remainTouchCount) const;

  int stage_no = ReadInt("stage_no");
  std::string stage_name = ReadText("stage_name");
  std::string bg_img_hash = ReadText("bg_img_hash");
  std::string bgm_cd = ReadText("bgm_cd");
  BulkTouch bulk_touch{ReadObject("bulk_touch")};
  std::vector<Pattern> pattern_list = ReadList<Pattern>("pattern_list");
  std::vector<Marker> marker_list = ReadList<Marker>("marker_list");
  CharaBase chara_base{ReadObject("chara_base")};
  std::string voice_cd = ReadText("voice_cd");
  std::string voice_sheet = ReadText("voice_sheet");
  std::string voice_text = ReadText("voice_text");
};

/// The stages of one partner, with his figure.
struct Route : CharaBase {
  using Stage = collect_event::Stage;
  using CharaBase::CharaBase;

  /// False for a route without stages.
  bool IsLastStage(int stageNo) const;

  std::string route_cd = ReadText("route_cd");
  std::string route_name = ReadText("route_name");
  std::string chara_cd = ReadText("chara_cd");
  std::vector<Stage> stage_list = ReadList<Stage>("stage_list");
};

struct CollectEvent : events::ItemEvent {
  using Route = collect_event::Route;

  explicit CollectEvent(JsonObject json);

  const Route* FindRouteByRouteCode(std::string_view routeCode) const;

  /// The items that one touch costs.
  int use_unit_count = ReadInt("use_unit_count");
  std::vector<Route> route_list = ReadList<Route>("route_list");
};

}  // namespace collect_event

/// The data of "collect/mst".
struct CollectMst : events::EventMaster<collect_event::CollectEvent> {
  using CollectEvent = collect_event::CollectEvent;
  using EventMaster::EventMaster;

  static constexpr char kAction[] = "collect/mst";
};

}  // namespace meridian
