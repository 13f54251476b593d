#pragma once

#include <memory>
#include <string>

#include "platform/scene/templates/schema.h"
#include "story/content/playback/story_ticket.h"

namespace meridian {
class PackageDataRequest;
struct TicketProgression;
}  // namespace meridian

namespace meridian::story {

class AbstractAnimationLoaderFactory;
class AbstractImageLoaderFactory;
class DownloadResources;
class RawImageLoaderFactory;
class StoryDriver;

namespace apis {
class StoryTicket;
}

/// Plays one ticket: fetches it, downloads what it needs, and uncovers the screen on its first
/// scene. A subclass names the ticket and the two exits (docs/story-playback.md). Its tag alone is
/// a whole player, since the driver, the request and the loader factories are added when missing.
class StoryPlayerControllerBase : public Component {
 public:
  static void Describe(Schema<StoryPlayerControllerBase>& schema);
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<StoryPlayerControllerBase>();
  }

  /// Builds the driver ahead of the reading, while the player is not yet active, so that the frame
  /// that starts it builds nothing; the start sets it up as it would a driver of its own.
  void PrepareDriver();

 protected:
  virtual std::string GetTicketCode() = 0;
  /// The ticket was read to its end.
  virtual void GoToFinishReadingScene() = 0;
  /// The player left through the settings dialog.
  virtual void ReturnToTop() = 0;

  /// By default the stored nickname.
  virtual std::string GetPlayerName();
  /// By default the ticket itself, from its first scene.
  virtual std::shared_ptr<ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<StoryTicket> ticket);
  /// Runs to its end before the screen is uncovered.
  virtual Routine OnStart() { return {}; }
  /// Once the screen is uncovered: lets the first line play.
  virtual void BeginReading();
  /// By default loads the title.
  virtual void AbortByError();

  virtual Ref<AbstractAnimationLoaderFactory> GetAnimationLoaderFactory();
  virtual Ref<AbstractImageLoaderFactory> GetCharacterImageLoaderFactory();
  virtual Ref<RawImageLoaderFactory> GetRawImageLoaderFactory();

  /// A provider that plays the ticket on from a scene, with the music and backlog up to there.
  std::shared_ptr<ICommandProvider> Resume(Option<std::string> sceneCode, Option<int> selectionId);
  /// Saves the suspend record at the end of the frame, and again at the start of every scene.
  void RecordProgress(TicketProgression progression);

  /// Null until it has been fetched.
  const std::shared_ptr<StoryTicket>& GetTicketMaster() const { return _ticketMaster; }

  Routine Start() final;

  Ref<StoryDriver> Driver;

 private:
  void LoadDriver();
  Task<bool> LoadTicket();
  void HandOverPackages(const DownloadResources& downloads);
  void SetupAnimationEffectFactory(const PackageDataRequest& package);
  void GoToFinishReadingSceneInner();
  void ReturnToTopInner();

  std::shared_ptr<StoryTicket> _ticketMaster;
  Ref<apis::StoryTicket> _masterApi;
  Template _driverPrefab;
  Template _settingDialogOverridePrefab;
  int _originalVsyncCount = 0;
};

}  // namespace meridian::story
