/*
 * Declares the home screen component and the static call that enters it by name, with an empty
 * parameter and the sand timer shown.
 */
#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class MyPageControl;

/// The home screen.
class MyPageScene : public Component {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MyPageScene", SceneParam{}, {SandTimerOption::Show}); }
  static void Describe(Schema<MyPageScene>& schema);

 private:
  Routine Start() override;

  Ref<MyPageControl> _myPageControl;
};

}  // namespace meridian
