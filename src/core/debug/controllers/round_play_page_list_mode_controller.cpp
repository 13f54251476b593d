/*
 * Builds one button per title listed in the component's data, then scrolls the list to its top.
 * The title's name labels the button, and its code travels in the parameters of the "round" action
 * that a press runs.
 */
#include "core/actions/action_runner.h"
#include "core/debug/controllers/cells.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/scene/templates/schema.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

constexpr int kBackToTitle = 3;

/// Opens the cross-promotion page of each of the publisher's other titles.
class RoundPlayPageListModeController : public Component {
 public:
  struct ListItemData {
    static void Describe(Schema<ListItemData>& schema) {
      schema.Field("contentName", &ListItemData::contentName);
      schema.Field("contentCode", &ListItemData::contentCode);
    }

    std::string contentName;
    std::string contentCode;
  };

  static void Describe(Schema<RoundPlayPageListModeController>& schema) {
    using Self = RoundPlayPageListModeController;
    schema.Field("_scrollView", &Self::_scrollView);
    schema.Field("_cell", &Self::_cell);
    // This key is a string apart from the member's name, so renaming the member does not change
    // what the data must call it.
    schema.Field("listItemData", &Self::_listItemData);
  }

 private:
  Routine Start() override {
    for (const ListItemData& item : _listItemData) {
      // The callback holds its own copy of the code, so each button sends the code of its item and
      // doesn't depend on the loop variable, which is gone by the time of a press.
      AddCell(_cell, item.contentName,
              {this, [this, code = item.contentCode] { OnClickCellButton(code); }});
    }
    // Comes after the loop, so that the list already has all its cells when it scrolls.
    co_await ScrollToTop(_scrollView);
  }

  void OnClickCellButton(const std::string& contentCode) {
    const JsonObject param{{"code", contentCode},
                           {"title", Localize("ROUND_WEBVIEW_TITLE")},
                           {"back_id", kBackToTitle}};
    ActionRunner::Run({"round", param}, *this);
  }

  Ref<ScrollView> _scrollView;
  Ref<Button> _cell;
  std::vector<ListItemData> _listItemData;
};

MERIDIAN_COMPONENT(RoundPlayPageListModeController);

}  // namespace
}  // namespace meridian::debug
