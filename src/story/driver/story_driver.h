#pragma once

#include <optional>

#include "story/driver/command_execution.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

/// Plays the commands of a provider, frame by frame (docs/story-driver.md).
class StoryDriver : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Story/StoryDriver";

  static void Describe(Schema<StoryDriver>& schema);
  /// The drawing layer "StoryContents", which holds the characters and cut-ins.
  static constexpr int GetContentsCameraLayer() { return 9; }

  NovelContext& GetContext() const { return *_context; }
  /// Takes effect at the next pull; what is running goes on.
  void SetCommandProvider(std::shared_ptr<ICommandProvider> provider);

  void OnPointerClick();
  void OpenSettingDialog();
  void SetAbortFlag();
  void DebugToggleSkipMode();

 private:
  void Awake() override;
  void Update() override;

  Ref<NovelContext> _context;
  std::optional<CommandExecution> _execution;
};

}  // namespace meridian::story
