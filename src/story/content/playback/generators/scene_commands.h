#pragma once

#include <functional>

#include "story/content/playback/generators/generators.h"

namespace meridian::story {

/// The commands of one scene: first its pictures, then perhaps a pause, then its words and choice.
class SceneCommands {
 public:
  SceneCommands(CommandSequence pictures, std::function<bool()> forcePause, CommandSequence words)
      : _pictures(std::move(pictures)),
        _forcePause(std::move(forcePause)),
        _words(std::move(words)) {}

  /// Null after the last.
  CommandPtr Take();

 private:
  CommandSequence _pictures;
  std::function<bool()> _forcePause;
  CommandSequence _words;
};

namespace GenerateDriverCommandService {

/// `forcePause` is asked once, when the last command of the pictures has been taken and run.
SceneCommands GetCommands(const StoryScene& scene, Option<int> reservedSelectionId,
                          std::function<bool()> forcePause);

}  // namespace GenerateDriverCommandService
}  // namespace meridian::story
