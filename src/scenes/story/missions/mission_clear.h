#pragma once

#include <string>
#include <vector>

#include "scenes/story/missions/mission_scene.h"

namespace meridian::mission {

/// The title of a cleared mission, with its jingle, until the player taps on. It lies above the
/// mission screens and stays until the scene changes.
class MissionClearController : public MissionController {
 public:
  static constexpr char ScreenPath[] = "Prefabs/Mission/ClearScreen";

  static void Describe(Schema<MissionClearController>& schema);

  /// Ends when the player has finished with the clear screen.
  static Routine Show(Ref<MissionSceneContext> context, Ref<GameObject> parent);

  void OnBecomeVisible() override;
  void GotoNext();
  bool IsComplete() const { return _isComplete; }

 private:
  Routine Start() override;
  Routine PlaySound();

  Ref<RawImage> _title;
  std::string _clearJingle = "2005";
  float _mutingSeconds = 0.4f;
  bool _isComplete = false;
  RoutineHandle _bgmObserver;
};

}  // namespace meridian::mission
