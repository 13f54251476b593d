#pragma once

#include <deque>
#include <string>

#include "story/driver/stage/stage_commands.h"
#include "story/driver/story_driver.h"

namespace meridian::drive {

/// The real story driver with the sample packages, playing whatever commands it is handed.
class Rehearsal : public Component {
 public:
  /// Needs a server client. Commands wait until the packages have loaded.
  static Ref<Rehearsal> Create();

  void Add(story::CommandPtr command) { _queue->commands.push_back(std::move(command)); }
  template <class Command, class... Args>
  void Add(Args&&... args) {
    Add(std::make_unique<Command>(std::forward<Args>(args)...));
  }
  /// It runs in parallel with what follows.
  template <class Effect, class... Args>
  void AddEffect(Args&&... args) {
    Add<story::EffectCommand>(std::make_unique<Effect>(std::forward<Args>(args)...), true);
  }
  void AddBackground(const std::string& image) { AddBackground(image, {}); }
  /// As a story's scene brings them: the background and the keepers load, then the keepers are
  /// shown and the background with them.
  void AddBackground(const std::string& image, std::vector<story::CharaImageParam> keepers);
  void AddCutIn(const std::string& name);
  void AddText(const std::string& speaker, const std::string& message);
  static story::CharaImageParam Keeper(const std::string& layer, const std::string& code,
                                       const std::string& expression = "no");

  story::StoryDriver& GetDriver() const { return *_driver; }
  /// Every command has been taken, and none is holding up the next.
  bool HasCaughtUp() const { return _queue->isDrained && _queue->commands.empty(); }

 private:
  struct Queue : story::ICommandProvider {
    void OnSelectChoices(const story::SelectItemValue&) override {}
    void OnAbort() override {}
    story::CommandPtr GetCommand() override;

    std::deque<story::CommandPtr> commands;
    bool isDrained = false;
  };

  Routine Prepare();

  Ref<story::StoryDriver> _driver;
  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

}  // namespace meridian::drive
