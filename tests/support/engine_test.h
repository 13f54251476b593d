#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "tests/support/expected_errors.h"

namespace meridian {

/// A fresh engine with the built assets, an empty data folder, a fixed seed and a stepped clock.
/// The game is not launched.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 30;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void Advance(float seconds);
  /// False if `done` does not hold within `seconds` of the engine's time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float seconds = 10);
  /// Ends the run cleanly and starts another on the same data folder.
  void Restart();

  /// Instantiates a template that is written in the test.
  static Ref<GameObject> Build(std::string_view xml) { return Template::Parse(xml).Instantiate(); }

  /// `Restart` reads it again.
  EngineConfig config;
  std::unique_ptr<Engine> engine;

 private:
  std::filesystem::path _scratch;
};

}  // namespace meridian
