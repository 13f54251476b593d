/*
 * Raises the native dialogs through the bridge, answers them by tapping, and checks what the app
 * hears or is granted. A dialog is looked up by name after a step, so each request needs one
 * before its buttons can be tapped.
 */
#include "platform/device/activity.h"

#include "foundation/engine/activity_bridge.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

namespace bridge = MeridianCustomActiviryUtil;

struct ActivityListener : Component {
  static void Describe(Schema<ActivityListener>& schema) {
    schema.Handler("permissionRequestResultsCallBack", &ActivityListener::Hear);
  }
  // Appends rather than replaces, so that a message sent twice would show as a doubled text.
  void Hear(std::string result) { heard += result; }

  std::string heard;
};
MERIDIAN_COMPONENT(ActivityListener);

class ActivityTest : public ControlsTest {
 protected:
  void Answer(std::string_view button) {
    Step();
    // Points the taps at the dialog, which is a root of its own.
    canvas = World::Get().Find("NativeDialog");
    Tap(button);
    Step();
    EXPECT_FALSE(World::Get().Find("NativeDialog"));
  }
};

TEST_F(ActivityTest, OnlyConfirmingReportsTheFinish) {
  const auto listener = GameObject::Create("AppManager")->AddComponent<ActivityListener>();
  bridge::BeforeAppFinishDialog("結束", "要結束遊戲嗎？", "是", "否");
  Answer("Negative");
  EXPECT_EQ(listener->heard, "");

  bridge::BeforeAppFinishDialog("結束", "要結束遊戲嗎？", "是", "否");
  // Asked again while the first dialog is up, the second takes its place: its button text is
  // found, and one answer leaves no dialog behind.
  bridge::BeforeAppFinishDialog("結束", "要結束遊戲嗎？", "好", "否");
  Step();
  const auto positive = World::Get().Find("NativeDialog")->FindDescendant("Positive");
  EXPECT_EQ(positive->GetComponentInChildren<Text>()->GetText(), "好");
  Answer("Positive");
  EXPECT_EQ(listener->heard, "AppFinish");
  // Confirming only reports; the app itself must then ask to finish.
  EXPECT_FALSE(engine->IsQuitRequested());
  bridge::FinishApplication();
  EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(ActivityTest, APermissionIsGrantedByThePlayerUnderItsFullName) {
  bridge::PermissionRequest(AndroidPermission::CAMERA);
  Answer("Negative");
  EXPECT_FALSE(bridge::PermissionCheck(AndroidPermission::CAMERA));
  bridge::PermissionRequest(AndroidPermission::WRITE_EXTERNAL_STORAGE);
  Answer("Positive");
  // Requested by its short constant, the permission is held under the full Android name.
  EXPECT_TRUE(Service<Activity>().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
}

}  // namespace
}  // namespace meridian
