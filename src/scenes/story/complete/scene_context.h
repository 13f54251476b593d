#pragma once

#include <string>
#include <vector>

#include "scenes/mission/mission.h"
#include "scenes/story/complete/package_downloader.h"
#include "sound/voice.h"
#include "story/content/ticket_progression.h"

namespace meridian {
class HardCodedVoices;
class Sprite;
}  // namespace meridian

namespace meridian::story {
class BonusItemMaster;
class MissionMaster;
class PresentMaster;
class StillMaster;
}  // namespace meridian::story

namespace meridian::story::ticket_complete {

/// What the views of one read-complete screen share. The controller fills the public fields and
/// calls `Initialize`, which loads every master and package that they call for. Its tag is
/// `TicketCompleteSceneContext`.
class SceneContext : public Component {
 public:
  static constexpr int kNoChapter = -1;

  static void Describe(Schema<SceneContext>& schema);
  static Ref<SceneContext> Find();

  /// Only before `Initialize`.
  void RequestDataForBonusItem(BonusItemKind kind);
  void Initialize();
  bool IsReady() const { return _isReady; }
  Wait UntilReady() const;

  PackageDownloader& Downloader() const { return *_downloader; }
  std::vector<models::Mission> Missions() const;
  Option<Voice> FindVoice(const std::string& section, const std::string& key) const;
  Option<models::Mission> FindMission(const std::string& code) const;
  std::string FindNameOfItem(const BonusItem& item) const;
  Option<BonusItem> FindItemByPresentItemCode(const std::string& presentItemCode) const;
  Option<std::string> FindStillName(const std::string& stillCode) const;
  template <class Package>
  Option<Package> FindPackage() const {
    return _downloader->Find<Package>();
  }

  // These wait until the context is ready. What is missing gives an empty sprite.
  /// `package` only names the package: `LoadPicture(PackageTextureStill(), path)`.
  Task<Sprite> LoadPicture(PackageDataRequest package, std::string path) const;
  /// From the partner's folder.
  Task<Sprite> LoadCharaPicture(std::string path) const;
  Task<Sprite> LoadFace() const;
  Task<Sprite> LoadThumbnail(BonusItem item) const;

  meridian::StoryKind StoryKind = meridian::StoryKind::Normal;
  std::string TicketCode;
  std::string CharaCode;
  std::string Route;
  int ChapterNo = kNoChapter;
  bool IsChapterEnd = false;
  bool IsPremium = false;
  bool IsPrologue = false;
  bool IsPov = false;
  bool IsStoryEnd = false;
  bool GotStill = false;
  bool GotPovStory = false;
  /// Present codes.
  std::vector<std::string> MissionRewards;

 private:
  Routine RunInitialize();
  Routine ResolveMissionRewards();
  void AddPackages();
  bool IsLoading() const;

  Ref<PackageDownloader> _downloader;
  Ref<HardCodedVoices> _voices;
  Ref<MissionMaster> _missionApi;
  Ref<BonusItemMaster> _bonusItemMaster;
  Ref<PresentMaster> _presentMaster;
  Ref<StillMaster> _stillMaster;
  bool _isReady = false;
};

}  // namespace meridian::story::ticket_complete
