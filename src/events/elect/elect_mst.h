#pragma once

#include "events/common/models/chara.h"
#include "events/common/models/item_event.h"

namespace meridian {
namespace elect_event {

using events::Record;

struct VoiceInfo : Record {
  enum class DataType { Error, MypagePattern };
  using Record::Record;

  static constexpr std::string_view GetVoiceTextKey() { return "message_text"; }

  std::string voice_text = ReadText(GetVoiceTextKey());
  std::string voice_sheet = ReadText("voice_sheet");
  std::string voice_cd = ReadText("voice_cd");
};

/// How the event's my page presents one vote character.
struct Mypage : Record {
  struct Pattern : Record {
    using Record::Record;

    const std::string& voice_sheet() const { return voice_info.voice_sheet; }
    const std::string& voice_cd() const { return voice_info.voice_cd; }
    const std::string& message_text() const { return voice_info.voice_text; }

    /// The vote count from which the pattern applies.
    int from = ReadInt("from");
    int to = ReadInt("to");
    std::string bg_img_hash = ReadText("bg_img_hash");
    std::string base_no = ReadText("base_no");
    std::string face_type = ReadText("face_type");
    std::string effect_cd = ReadText("effect_cd");
    std::string effect_se_sheet = ReadText("effect_se_sheet");
    std::string effect_se_cd = ReadText("effect_se_cd");
    VoiceInfo voice_info{Source()};
  };

  using Record::Record;

  /// The lines of every pattern that `votes` have reached.
  std::vector<VoiceInfo> GetMypageVoiceInfoList(int votes) const;

  std::string vote_chara_cd = ReadText("vote_chara_cd");
  std::vector<Pattern> pattern_list = ReadList<Pattern>("pattern_list");
};

using events::VoteCategory;

/// An event whose item is a vote ticket.
struct ElectEvent : events::ItemEvent {
  using VoteChara = events::VoteChara;
  using Mypage = elect_event::Mypage;
  using VoiceInfo = elect_event::VoiceInfo;
  using VoteCategory = elect_event::VoteCategory;

  explicit ElectEvent(JsonObject json);

  /// Empty for a character without a presentation.
  std::vector<VoiceInfo> GetMypageVoiceInfoList(std::string_view voteCharaCode, int votes) const;

  /// The counting unit of spent tickets, and the word for spending them.
  std::string use_unit = ReadText("use_unit");
  std::string use_action = ReadText("use_action");
  std::vector<VoteChara> vote_chara_list = ReadList<VoteChara>("vote_chara_list");
  std::vector<Mypage> mypage_list = ReadList<Mypage>("mypage_list");
  std::vector<VoteCategory> vote_category_list = ReadList<VoteCategory>("vote_category_list");
};

using Chara = events::Chara;

}  // namespace elect_event

/// The data of "collect/mst", read as elect events.
struct ElectMst : events::EventMaster<elect_event::ElectEvent> {
  using ElectEvent = elect_event::ElectEvent;
  using EventMaster::EventMaster;

  static constexpr char kAction[] = "collect/mst";
};

}  // namespace meridian
