#include "platform/animation/particle_system.h"

#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstFliesFadesAndDies) {
  const auto sparks = Build(R"(<ParticleSystem autoPlay="false" burst="5" direction="90"
      particleSize="20" alphaOverLife="0: 1 | 1: 0"/>)")
                          ->GetComponent<ParticleSystem>();
  Step();
  EXPECT_FALSE(sparks->IsAlive());
  sparks->Play();
  EXPECT_TRUE(sparks->IsAlive());

  Step(15);
  const auto vertices = sparks->GetMesh().GetVertices();
  ASSERT_EQ(vertices.size(), 20u);
  EXPECT_NEAR(vertices[0].position.x, -10, 0.01);
  EXPECT_NEAR(vertices[0].position.y, 40, 0.01);
  EXPECT_NEAR(vertices[0].color.a, 0.5, 0.01);

  Step(16);
  EXPECT_FALSE(sparks->IsAlive());
  const auto changes = Engine::GetChangeCount();
  Step();
  EXPECT_EQ(Engine::GetChangeCount(), changes);
}

TEST_F(ParticleSystemTest, APrewarmedLoopIsFullAtOnceAndDiesOutWhenStopped) {
  const auto snow = Build(R"(<ParticleSystem loop="true" rate="10" lifetime="3" prewarm="5"/>)")
                        ->GetComponent<ParticleSystem>();
  Step();
  EXPECT_NEAR(snow->GetParticleCount(), 30, 2);
  Advance(4);
  snow->Stop();
  Advance(1);
  EXPECT_NEAR(snow->GetParticleCount(), 20, 2);
  Advance(2.1f);
  EXPECT_FALSE(snow->IsAlive());
}

// A paused system changes nothing, and goes on from where it was.
TEST_F(ParticleSystemTest, APausedSystemHoldsItsParticles) {
  const auto sparks = Build(R"(<ParticleSystem burst="5" direction="90" particleSize="20"/>)")
                          ->GetComponent<ParticleSystem>();
  Step(15);
  sparks->SetPaused(true);
  const auto changes = Engine::GetChangeCount();
  Step(30);
  EXPECT_EQ(Engine::GetChangeCount(), changes);
  ASSERT_TRUE(sparks->IsAlive());

  // The first particle's middle, which flies up at 100 a second.
  const auto height = [&] {
    float sum = 0;
    for (const Vertex& corner : sparks->GetMesh().GetVertices().first(4)) sum += corner.position.y;
    return sum / 4;
  };
  const float held = height();
  EXPECT_NEAR(held, 50, 0.01);
  sparks->SetPaused(false);
  Step();
  EXPECT_NEAR(height(), held + 100 / 30.f, 0.01);
  Step(16);
  EXPECT_FALSE(sparks->IsAlive());
}

// Drifting decoration that moves in steps of its own changes nothing in the frames between, so that
// a still screen rests until the next step is due, and its particles fly as far as in every frame.
TEST_F(ParticleSystemTest, AStepRateMovesInStepsAndWakesTheLoopForTheNext) {
  const auto sparks = Build(R"(<ParticleSystem burst="1" direction="90" particleSize="20"
      lifetime="5" stepRate="10"/>)")
                          ->GetComponent<ParticleSystem>();
  const auto height = [&] {
    float sum = 0;
    for (const Vertex& corner : sparks->GetMesh().GetVertices().first(4)) sum += corner.position.y;
    return sum / 4;
  };
  // The start moves a frame's worth at once, as without steps.
  Step();
  EXPECT_NEAR(height(), 100 * kFrame, 0.01);
  const double stepped = Time::Now();

  // A step lasts three frames: the two between change nothing and ask for the step's moment.
  for (int frame = 0; frame < 2; ++frame) {
    const auto changes = Engine::GetChangeCount();
    Step();
    EXPECT_EQ(Engine::GetChangeCount(), changes);
    EXPECT_TRUE(engine->IsAtRest());
    ASSERT_TRUE(Engine::Get().GetWakeTime());
    EXPECT_NEAR(*Engine::Get().GetWakeTime(), stepped + 0.1, 1e-4);
  }
  Step();
  EXPECT_NEAR(height(), 4 * 100 * kFrame, 0.01);

  // A pause of any length is not made up for when it ends.
  sparks->SetPaused(true);
  Advance(2);
  sparks->SetPaused(false);
  Step();
  EXPECT_NEAR(height(), 5 * 100 * kFrame, 0.01);
}

}  // namespace
}  // namespace meridian
