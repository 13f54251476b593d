/*
 * Runs an engine on a temporary folder of its own and moves its clock by whole frames.
 */
#include "tests/support/engine_test.h"

namespace meridian {

EngineTest::EngineTest() {
  std::string pattern = std::filesystem::temp_directory_path() / "meridian-test-XXXXXX";
  _scratch = mkdtemp(pattern.data());
  config.dataDir = _scratch;
  config.seed = 1;
  Restart();
}

EngineTest::~EngineTest() {
  engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_scratch, ignored);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineTest::Advance(float seconds) {
  // Without the small deduction, rounding in 0.5 / kFrame could turn 15 frames into 16.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3)));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, float seconds) {
  const double limit = Time::Now() + seconds;
  while (!done()) {
    if (Time::Now() > limit) return false;
    Step();
  }
  return true;
}

void EngineTest::Restart() {
  // Ends the old engine first; the assignment alone would have two alive at once.
  engine.reset();
  engine = std::make_unique<Engine>(config);
}

}  // namespace meridian
