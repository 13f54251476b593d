#include "core/debug/controllers/cells.h"
#include "core/debug/debug_mode.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/input/clipboard.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian::debug {
namespace {

std::string ListPreferences() {
  if (!kIsDebugBuild) return "<color=#ff00ffff>Need Development Build.</color>";
  std::string listing;
  for (const auto& [key, value] : Service<Preferences>().GetAll()) {
    // A text as it reads, rather than escaped to plain ASCII.
    const auto text = value.AsString();
    listing += text ? fmt::format("{} = \"{}\"\n", key, *text)
                    : fmt::format("{} = {}\n", key, value.Serialize());
  }
  return listing;
}

/// Lists the preferences as they are stored, and copies the list.
class PlayerPrefsListModeController : public Component {
 public:
  static void Describe(Schema<PlayerPrefsListModeController>& schema) {
    using Self = PlayerPrefsListModeController;
    schema.Field("_scrollView", &Self::_scrollView);
    schema.Field("_dataList", &Self::_dataList);
    schema.Field("_copyButton", &Self::_copyButton);
    schema.Handler("OnClickCopyButton", &Self::OnClickCopyButton);
  }

 private:
  void OnEnable() override {
    _copyButton->SetInteractable(true);
    _dataList->SetRichText(!kIsDebugBuild);
    _dataList->SetText(ListPreferences());
    StartRoutine(ScrollToTop(_scrollView));
  }

  void OnClickCopyButton() {
    Clipboard::SetText(_dataList->GetText());
    _copyButton->SetInteractable(false);
    // The list itself holds the device id, which stays out of the log.
    LogInfo("Copied {} bytes of preferences", _dataList->GetText().size());
  }

  Ref<ScrollView> _scrollView;
  Ref<Text> _dataList;
  Ref<Button> _copyButton;
};

MERIDIAN_COMPONENT(PlayerPrefsListModeController);

}  // namespace
}  // namespace meridian::debug
