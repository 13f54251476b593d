#include "core/app_scene_manager.h"
#include "core/const.h"
#include "platform/device/notifications.h"
#include "platform/scene/templates/schema.h"
#include "ui/localize.h"

namespace meridian {

/// The first scene of a run: it starts the push-message module and moves on.
class BootScene : public Component {
  Routine Start() override {
    Service<PushModule>().Init(Localize("APP_TITLE"), Localize("PUSH_CHANNEL_TITLE"), "gl_data");
    Service<PushModule>().BindService();
    // By this entry the title knows that it is the first of the run.
    AppSceneManager::Instance().SetSceneHistory(Const::BootSceneName);
    AppSceneManager::Instance().LoadScene(Const::TitleSceneName, true);
    co_return;
  }
};
MERIDIAN_COMPONENT(BootScene);

}  // namespace meridian
