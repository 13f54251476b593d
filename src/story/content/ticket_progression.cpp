/*
 * Keeps the reader's place in the user's settings. Load rebuilds a record from five stored values,
 * and both ways of saving write the same five through Set.
 */
#include "story/content/ticket_progression.h"

#include "core/user/user_config.h"

namespace meridian {

Option<TicketProgression> TicketProgression::Load() {
  const TicketProgression record{
      UserConfig::GetLastStoryKind(), UserConfig::GetLastStoryChapterCode(),
      UserConfig::GetLastStoryTicketCode(), UserConfig::GetLastStorySceneCode(),
      UserConfig::GetLastStoryTicketNoInChapter()};
  if (record.ChapterCode.empty() || !record.IsSuspended()) return {};
  return record;
}

void TicketProgression::Remove() {
  // Blank codes are enough, since Load refuses a record without a chapter or a ticket. The kind
  // and the ticket number stay stored.
  UserConfig::SaveAtEndOfFrame([] {
    UserConfig::SetLastStoryChapterCode("");
    UserConfig::SetLastStoryTicketCode("");
    UserConfig::SetLastStorySceneCode("");
  });
}

bool TicketProgression::IsStorySuspended() {
  const auto record = Load();
  // Load also returns records of other kinds, which do not count here.
  return record && (record->Kind == StoryKind::Normal || record->Kind == StoryKind::BonusPremium ||
                    record->Kind == StoryKind::BonusNormal);
}

void TicketProgression::Progress(std::string sceneCode) {
  SceneCode = std::move(sceneCode);
  SaveAtEndOfFrame();
}

void TicketProgression::Save() const {
  UserConfig::SaveTogether([this] { Set(); });
}

void TicketProgression::SaveAtEndOfFrame() const {
  // The callback holds only a pointer to this record, so the record must outlive the write.
  UserConfig::SaveAtEndOfFrame([this] { Set(); });
}

void TicketProgression::Set() const {
  UserConfig::SetLastStoryKind(Kind);
  UserConfig::SetLastStoryChapterCode(ChapterCode);
  UserConfig::SetLastStoryTicketCode(TicketCode);
  UserConfig::SetLastStorySceneCode(SceneCode);
  UserConfig::SetLastStoryTicketNoInChapter(TicketNoInChapter);
}

}  // namespace meridian
