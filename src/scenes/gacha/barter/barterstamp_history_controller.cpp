/*
 * Fills the exchange history screen. Start asks for the history and the exchange master, loads the
 * picture packages, has BuildHistory join the two replies and hands the models to the list, whose
 * cells show one model each. A cell takes its thumbnail package from the screen's resource loader,
 * so the packages are loaded before the list gets its data.
 */
#include "scenes/gacha/barter/barterstamp_history_controller.h"

#include "core/screen.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/pictures.h"

namespace meridian::barter {

MERIDIAN_COMPONENT(BarterstampHistoryListViewController);
MERIDIAN_COMPONENT(BarterstampHistoryController);
MERIDIAN_COMPONENT(BarterstampHistoryListViewCell);

void BarterstampHistoryController::Describe(Schema<BarterstampHistoryController>& schema) {
  using Self = BarterstampHistoryController;
  schema.Field("_noRecordMessage", &Self::_noRecordMessage);
  schema.Field("_barterstampHistoryListViewController",
               &Self::_barterstampHistoryListViewController);
}

Routine BarterstampHistoryController::Start() {
  co_await CoverScreen();
  const auto replies =
      co_await RequestUserAndMaster(this, {RequestParam::WithNullData("barterstamp/history")},
                                    {RequestParam::WithNullData("barterstamp/mst")});
  // Without the replies or the packages the routine ends here, before the list is filled and
  // before Reveal.
  if (!replies) co_return;
  if (!co_await LoadPackage(_resourceLoader.GetPackages())) co_return;
  // The master's rows go first and the history second; both have the same type, so the compiler
  // would not notice a swap.
  const auto models = BuildHistory(replies->master.GetObject("barterstamp/mst").Get("present_info"),
                                   replies->user.GetObject("barterstamp/history").Get("history"));
  _noRecordMessage->SetActive(models.empty());
  _barterstampHistoryListViewController->LoadData(models);
  co_await SetUpHeader("BARTERSTAMP_HISTORY_TITLE");
  Reveal();
}

void BarterstampHistoryListViewCell::Describe(Schema<BarterstampHistoryListViewCell>& schema) {
  using Self = BarterstampHistoryListViewCell;
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_itemName", &Self::_itemName);
  schema.Field("_exchangeDate", &Self::_exchangeDate);
  schema.Field("_exchangeResult", &Self::_exchangeResult);
  schema.Field("_texStoryIcon", &Self::_texStoryIcon);
  schema.Optional("_controller", &Self::_controller);
}

void BarterstampHistoryListViewCell::UpdateContent(const BarterstampHistoryModel& model) {
  // An inactive cell is left as it is, without even the search for its controller.
  if (!Object().IsActive()) return;
  // The schema field is optional, so the parent is searched once and then kept for later updates.
  if (!_controller) _controller = Object().GetComponentInParent<BarterstampHistoryController>();
  using PresentType = AbstractBarterstampModel::PresentType;
  const std::string code = model.type == PresentType::Card     ? model.cardCd
                           : model.type == PresentType::Avatar ? model.avatarCd
                                                               : model.itemCd;
  const bool isStory = model.type == PresentType::Story;
  _texStoryIcon->SetActive(isStory);
  if (isStory) {
    // Clears the picture, so that a cell that showed another row before does not keep that row's
    // thumbnail beside the story icon.
    SetPicture(_thumbnailImage, {});
  } else {
    LoadPicture(_thumbnailImage, _controller->GetResourceLoader().GetPackage(model.type),
                "/thumbnail/" + code + ".png");
  }
  _itemName->SetText(model.historyTitleText);
  _exchangeDate->SetText(model.historyDateText);
  _exchangeResult->SetText(model.historyResultText);
}

}  // namespace meridian::barter
