/*
 * Builds the history screen in one coroutine. Start loads the picture packages, takes the masters
 * from the scene parameter or requests them, then requests the history and turns the reply into
 * rows through BuildRows. isLoginBonusHistory picks the request, the header title and where back
 * leads. Reveal comes last, and a failed load or request ends Start before it.
 */
#include "scenes/gacha/present_box/present_box_history_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/present_box/present_paging.h"
#include "scenes/home/my_page_scene.h"

namespace meridian::presents {

MERIDIAN_COMPONENT(PresentBoxHistorySceneController);

void PresentBoxHistorySceneController::Describe(Schema<PresentBoxHistorySceneController>& schema) {
  using Self = PresentBoxHistorySceneController;
  schema.Field("_presentPagingController", &Self::_presentPagingController);
  schema.Field("_emptyText", &Self::_emptyText);
  schema.Optional("isLoginBonusHistory", &Self::isLoginBonusHistory);
}

// Follows the numbering of GetItemTypeName: 0 item, 1 card, 2 avatar. Another number gives an
// empty key instead of reading past the array.
std::string PresentBoxHistorySceneController::GetTitleKey(int itemType) {
  constexpr const char* kKeys[] = {"TITLE_PRESENT_HISTORY_ITEM", "TITLE_PRESENT_HISTORY_CARD",
                                   "TITLE_PRESENT_HISTORY_AVATAR"};
  return itemType >= 0 && itemType < 3 ? kKeys[itemType] : "";
}

Routine PresentBoxHistorySceneController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_items, _cards, _avatars})) co_return;
  const auto param = GetSceneParam<PresentBoxHistoryEntry::SceneParam>();
  Response master;
  PresentMap presents;
  int itemType = 0;
  // With a parameter no master request is sent, as the masters and the present map come with it.
  // Without one itemType stays 0, the items.
  if (param) {
    master = param->MasterApiResponse;
    presents = param->Presents;
    itemType = param->ItemType;
  } else {
    const auto reply = co_await RequestMaster(
        this, {RequestParam::WithNullData("present/mst"), RequestParam::WithNullData("item/mst"),
               RequestParam::WithNullData("card/mst"), RequestParam::WithNullData("avatar/mst")});
    if (!reply) co_return;
    master = *reply;
  }
  const std::string typeName = GetItemTypeName(itemType);
  const auto reply = co_await RequestUser(
      this, {{GetHistoryAction(isLoginBonusHistory), {{"present_type", typeName}}}});
  if (!reply) co_return;
  // Covers the path without a parameter as well as a parameter whose map is empty.
  if (presents.empty()) presents = BuildPresentMap(master.GetData("present/mst"));

  const PresentMasters masters(master.GetData("item/mst"), master.GetData("card/mst"),
                               master.GetData("avatar/mst"));
  // The reply is keyed by the action requested, so the same flag has to choose both.
  const std::vector<JsonObject> elements = reply->GetObject(GetHistoryAction(isLoginBonusHistory))
                                               .GetAsArray<JsonObject>("present_history_list");
  _emptyText->SetActive(elements.empty());
  _presentPagingController->Object().SetActive(!elements.empty());
  // The type indexes `packages`, so its range is checked first. For another number the list keeps
  // the data source it had.
  if (itemType >= 0 && itemType <= 2) {
    const PackageDataRequest packages[] = {_items, _cards, _avatars};
    _presentPagingController->mItemType = itemType;
    _presentPagingController->ListDataSource = BuildRows(
        elements, static_cast<ItemType>(itemType), presents, masters, true, packages[itemType]);
  }
  _presentPagingController->LoadData();

  if (isLoginBonusHistory) {
    // Reached from the login stamp of the home screen, to which back leads.
    co_await SetUpHeader("CHECK_LOGIN_HISTORY_TITLE");
    UIManager::Instance().Header()->SetOnClickBack({this, [] { MyPageScene::ChangeScene(); }});
  } else {
    co_await SetUpHeader(GetTitleKey(itemType));
    // Back to the box on the same tab, which loads it anew.
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [itemType] { PresentBoxEntry::ChangeScene(itemType); }});
  }
  Reveal();
}

}  // namespace meridian::presents
