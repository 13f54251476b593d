/*
 * Checks the shared widgets by building small object trees from inline markup, moving time on with
 * Step and Advance, and reading the state that results. Each test builds its own tree, so none
 * relies on what another left behind. The screen size is set before the build where a layout
 * depends on it, and set again afterwards where the widget has to follow.
 */
#include "core/widgets/app_modal.h"
#include "core/widgets/button_manager.h"
#include "core/widgets/sharing.h"
#include "foundation/files.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/texture.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using CoreWidgets = EngineTest;

TEST_F(CoreWidgets, AButtonGroupAcceptsOneTapASecond) {
  const auto root = Build(R"(<Object><Button id="A"/><Button id="B"/><ButtonManager>
      <Field name="Buttons"><Item Button="#A"/><Item/><Item Button="#B"/></Field>
    </ButtonManager></Object>)");
  int taps = 0;
  for (const auto& model : root->GetComponent<ButtonManager>()->Buttons) {
    // The empty Item in the middle gets a listener too, so an entry that names no button is
    // covered as well.
    model.OnClick->AddListener(root, [&] { ++taps; });
  }
  // The taps come at 0.6, 1.2 and 1.8 seconds. The second is 0.6 after an accepted tap and is
  // dropped, although it is on the other button; the third is 1.2 after it and counts, which makes
  // two.
  for (const char* name : {"A", "B", "B"}) {
    Advance(0.6f);
    root->Find(name)->GetComponent<Button>()->OnClick.Invoke();
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(CoreWidgets, AnAppModalFadesBeforeItGoes) {
  const auto modal = Build(R"(<AppModal style="dialog"/>)")->GetComponent<AppModal>();
  modal->Show();
  Step(2);
  modal->Destory();
  Step(2);
  EXPECT_TRUE(modal);
  // During the fade the reference still holds, but input is already refused.
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(modal->Object()));
  Advance(0.3f);
  EXPECT_FALSE(modal);
}

TEST_F(CoreWidgets, ChildrenMoveUnderTheBoundsAndBackgroundsCoverATallScreen) {
  engine->SetScreen({1080, 2340});
  const auto root =
      Build(R"(<Canvas><SetCanvasBounds/><Object id="A"><ImageFit/></Object></Canvas>)");
  // B is added after the build, so the move has to catch late children as well as those in the
  // markup.
  GameObject::Create("B", root);
  Step();
  EXPECT_EQ(root->GetChildCount(), 1);
  EXPECT_TRUE(root->Find("ContentX/B"));
  // The picture must grow by (2340 / 1080) / (1334 / 750) = 2.1667 / 1.7787 = 1.2181 to cover the
  // taller screen.
  EXPECT_NEAR(root->Find("ContentX/A")->GetLocalScale().x, 1.2181, 0.001);
}

// The panel follows the window's shape as it changes, without keeping a still screen awake.
TEST_F(CoreWidgets, AWideScreenPositionFollowsTheWindowsShapeAndLetsTheScreenRest) {
  engine->SetScreen({750, 1334});
  const auto root = Build(R"(<Canvas><Object id="Panel" pos="0 150">
      <WideScreenPosition minAspect="1.25" position="-430 150"/></Object></Canvas>)");
  const auto panel = root->Find("Panel");
  Step(2);
  EXPECT_TRUE(engine->IsAtRest());
  for (const auto& [screen, position] :
       {std::pair{Vec2(1334, 750), Vec2(-430, 150)}, std::pair{Vec2(750, 1334), Vec2(0, 150)}}) {
    // The second pass returns to the first shape, where the panel must be back at the pos that the
    // markup gave it.
    engine->SetScreen(screen);
    Step(2);
    EXPECT_EQ(panel->GetAnchoredPosition(), position) << screen.x;
    EXPECT_TRUE(engine->IsAtRest()) << screen.x;
  }
}

TEST_F(CoreWidgets, ASharedCaptureIsWrittenOut) {
  const auto camera =
      Build(R"(<Camera clear="true"><TemporaryTextureCapture _cam="#."/></Camera>)");
  camera->GetComponent<Camera>()->SetTarget(RenderTexture::Create(8, 8));
  const auto path = TemporaryTextureCapture::DefaultTexturePath();
  camera->GetComponent<TemporaryTextureCapture>()->Capture(path);
  AppSocialConnector::ShareImage("Hello", "http://a/", path);
  // A PNG starts with a byte that is not a letter, so its three letters are read from index 1.
  EXPECT_EQ(ReadFile(config.dataDir / "Shared/1.png")->substr(1, 3), "PNG");
  EXPECT_EQ(*ReadFile(config.dataDir / "Shared/1.txt"), "Hello\nhttp://a/");
}

}  // namespace
}  // namespace meridian
