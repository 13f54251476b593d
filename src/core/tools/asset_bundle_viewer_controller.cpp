#include "core/tools/asset_bundle_viewer_view_controller.h"
#include "platform/input/input.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

/// The scene around the package picker, which Space hides and shows. It names the picked package.
class AssetBundleViewerController : public Component {
 public:
  static void Describe(Schema<AssetBundleViewerController>& schema) {
    schema.Field("_view", &AssetBundleViewerController::_view);
    schema.Field("_pathText", &AssetBundleViewerController::_pathText);
  }

 private:
  Routine Start() override {
    _view->Init({this, &AssetBundleViewerController::OnClickLoadAssetBundle});
    co_return;
  }

  void Update() override {
    if (Input::WasKeyPressed(Key::Space)) _view->Object().SetActive(!_view->Object().IsActive());
  }

  void OnClickLoadAssetBundle(const std::string& path) { _pathText->SetText(path); }

  Ref<AssetBundleViewerViewController> _view;
  Ref<Text> _pathText;
};

MERIDIAN_COMPONENT(AssetBundleViewerController);

}  // namespace
}  // namespace meridian
