#pragma once

#include <memory>

#include "events/common/models/record.h"

namespace meridian::events {

/// The music of one screen in one state.
struct Bgm : Record {
  using Record::Record;

  /// Without a sheet, the cue is one of the built-in music's, as the scenes read it.
  std::string SoundName() const {
    return (sheet.empty() ? std::string("BUILDIN_BGM") : sheet) + "/" + sound_cd;
  }

  /// The scene's name, a colon and the state.
  std::string scene = ReadText("scene");
  std::string sound_cd = ReadText("sound_cd");
  std::string sheet = ReadText("sheet");
  bool restart_flg = ReadFlag("restart_flg");
};

/// A character who can be voted for.
struct VoteChara : Record {
  using Record::Record;

  std::string vote_chara_cd = ReadText("vote_chara_cd");
  std::string chara_cd = ReadText("chara_cd");
  std::string message_text = ReadText("message_text");
  std::string voice_cd = ReadText("voice_cd");
  std::string voice_sheet = ReadText("voice_sheet");
};

/// A category in which votes are cast.
struct VoteCategory : Record {
  using Record::Record;

  std::string category_cd = ReadText("category_cd");
  std::string category_name = ReadText("category_name");
};

/// What an event of any kind has.
struct EventRecord : TimedRecord {
  using Bgm = events::Bgm;
  using TimedRecord::TimedRecord;

  const Bgm* FindBgm(const std::string& sceneName, const std::string& state) const {
    return FindBy(bgm_list, &Bgm::scene, sceneName + ":" + state);
  }

  std::string event_cd = ReadText("event_cd");
  std::string title = ReadText("title");
  int64_t ranking_started_at = ReadLong("ranking_started_at");
  int64_t ranking_ended_at = ReadLong("ranking_ended_at");
  std::string combinedsale_cd = ReadText("combinedsale_cd");
  std::vector<Bgm> bgm_list = ReadList<Bgm>("bgm_list");
};

/// The data of an event master. Its events are shared, since the active one outlasts a reload.
template <class Event>
struct EventMaster {
  using EventPtr = std::shared_ptr<const Event>;

  explicit EventMaster(const JsonObject& data) {
    for (const JsonObject& event : data.GetAsArray("event_list")) {
      event_list.push_back(std::make_shared<const Event>(event));
    }
  }

  std::vector<EventPtr> event_list;
};

}  // namespace meridian::events
