/*
 * Fills the gacha top scene and decides what the player sees first. Start loads the banners,
 * requests the gacha list, the user's status and the masters, splits the gachas into an event list
 * and a normal list, and has each list build its cells. It then picks a tab and ends either in the
 * result scene, for a draw not yet shown, or by revealing this scene. Later presses come from the
 * tabs, the cells and the help button, and lead to another tab, another scene or a dialog.
 */
#include "scenes/gacha/gacha_top_controller.h"

#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/canvas_group.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/gacha_item_list_controller.h"
#include "scenes/gacha/gacha_result_controller.h"
#include "scenes/gacha/lottery/gacha_draw.h"
#include "scenes/gacha/lottery/gacha_top_views.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "ui/dialogs.h"

namespace meridian {

MERIDIAN_COMPONENT(GachaTopController);

namespace {

// Both values index the tab view's pages, and the scene parameter's tabIndex uses the same
// numbers.
constexpr int kEventTab = 0;
constexpr int kNormalTab = 1;
// The help modal's answer that leads on to the barter scene; any other answer just closes the
// help.
constexpr int kToBarter = 1;
constexpr int kBarterItemTab = 2;

}  // namespace

void GachaTopController::Describe(Schema<GachaTopController>& schema) {
  using Self = GachaTopController;
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_eventGachaListView", &Self::_eventGachaListView);
  schema.Field("_normalGachaListView", &Self::_normalGachaListView);
  schema.Field("_gemFreeText", &Self::_gemFreeText);
  schema.Field("_gemPurchasedText", &Self::_gemPurchasedText);
  schema.Field("_goldText", &Self::_goldText);
  schema.Field("_medalText", &Self::_medalText);
  schema.Field("_emptyEventGachaText", &Self::_emptyEventGachaText);
  schema.Field("_emptyNormalGachaText", &Self::_emptyNormalGachaText);
  schema.Field("_tab", &Self::_tab);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Field("_gachaTopAnnounceTemplate", &Self::_gachaTopAnnounceTemplate);
  schema.Field("_gachaTopAnnounceNull", &Self::_gachaTopAnnounceNull);
  schema.Field("_announceEventModal", &Self::_announceEventModal);
  schema.Field("_helpModal", &Self::_helpModal);
  schema.Handler("OnClickGachaTopTab_Event", &Self::OnClickGachaTopTab_Event);
  schema.Handler("OnClickGachaTopTab_Normal", &Self::OnClickGachaTopTab_Normal);
  schema.Handler("OpenHelpModal", &Self::OpenHelpModal);
}

Routine GachaTopController::Start() {
  co_await CoverScreen(SandTimerOption::Disable);
  PackageTextureGacha banners;
  if (!co_await LoadPackage({banners})) co_return;
  const auto replies = co_await RequestUserAndMaster(this, {"gacha/list", "user/statusmin"},
                                                     {"present/mst", "card/mst", "avatar/mst"});
  if (!replies) co_return;  // A notice leads back to the title.

  const auto masters = gacha::Masters::FromReply(replies->master);
  const JsonObject list = replies->user.GetObject("gacha/list");
  _communicator->SetUserStatus(
      gacha::UserStatus::FromJson(replies->user.GetObject("user/statusmin"), list));
  const gacha::UserStatus& status = _communicator->GetUserStatus();
  gacha::SetGachaStatusText(status, {_gemFreeText, _gemPurchasedText, _goldText, _medalText});

  for (const JsonObject& row : list.GetAsArray("gacha_list")) {
    auto gacha = std::make_shared<Gacha>(Gacha::FromJson(row, masters));
    // A gacha with code "g1" and TopImage "top" loads "/g1/top.png". Each load is awaited before
    // the next row, so gachas are added in the reply's order, which later settles ties of OrderNo.
    gacha->Texture =
        co_await banners.LoadTexture("/" + gacha->Code + "/" + gacha->TopImage + ".png");
    (gacha->EventFlg ? _eventGachaListView : _normalGachaListView)->Add(std::move(gacha));
  }
  _emptyEventGachaText->SetActive(_eventGachaListView->ListCount() == 0);
  _emptyNormalGachaText->SetActive(_normalGachaListView->ListCount() == 0);
  // This builds the cells, so it has to come before SetContentPosition, which searches them.
  _eventGachaListView->UpdateContents(status);
  _normalGachaListView->UpdateContents(status);

  // Set before the first SwitchTab, because the tab view calls onSwitch when a tab is chosen. The
  // lists must be filled by then too, as OnClickTab counts them.
  _tab->onSwitch = {this, &GachaTopController::OnClickTab};
  _tab->SwitchTab(_eventGachaListView->ListCount() > 0 ? kEventTab : kNormalTab);
  if (const auto param = GetSceneParam<SceneParam>()) {
    // An index other than 0 or 1, such as -1, keeps the tab chosen above.
    if (param->tabIndex == kEventTab || param->tabIndex == kNormalTab) {
      _tab->SwitchTab(param->tabIndex);
    }
    if (!param->gachaCd.empty()) {
      // Both lists are asked, since the one without the code stays where it is.
      _eventGachaListView->SetContentPosition(param->gachaCd);
      _normalGachaListView->SetContentPosition(param->gachaCd);
    }
  }

  co_await SetUpHeader("GACHA_TOP_TITLE", {.backButton = false});
  if (const auto unseen = list.GetAsDictionaryOption("unseen_draw")) {
    // A draw that was paid for but never shown: its result comes first.
    auto drawn = std::make_shared<Gacha>();
    drawn->Code = unseen->GetAsString("gacha_cd");
    drawn->master = masters;
    for (const JsonObject& row : list.GetAsArray("gacha_list")) {
      if (row.GetAsString("gacha_cd") == drawn->Code) *drawn = Gacha::FromJson(row, masters);
    }
    GachaResultController::ChangeScene(
        std::make_shared<GachaResult>(GachaResult::FromJson(drawn, *unseen)));
    // Leaves before Reveal, so the tutorial does not open over a scene that is being left.
    co_return;
  }
  Reveal({this, [this] {
            if (_tutorial) {
              tutorial::TutorialControllerBase::Open(
                  _tutorial, tutorial::TutorialControllerBase::Type::GachaList);
            } else {
              LogError("The gacha top has no tutorial");
            }
          }});
}

void GachaTopController::OnClickGachaTopTab_Event() { _tab->SwitchTab(kEventTab); }

void GachaTopController::OnClickGachaTopTab_Normal() { _tab->SwitchTab(kNormalTab); }

void GachaTopController::OnClickTab(int index) {
  const auto& list = index == kEventTab ? _eventGachaListView : _normalGachaListView;
  if (list->ListCount() > 1) CreateAnnounce();
}

void GachaTopController::CreateAnnounce() {
  // A quick change of tab removes the former announcement first, so two made here do not overlap.
  if (_gachaTopAnnounce) _gachaTopAnnounce->Destroy();
  _gachaTopAnnounce = _gachaTopAnnounceTemplate.Instantiate(_gachaTopAnnounceNull);
}

void GachaTopController::OnPressItemBtn(const std::shared_ptr<Gacha>& gacha) {
  GachaItemListController::ChangeScene(gacha, _tab->ActiveTabIndex());
}

void GachaTopController::OnPressAnnounceBtn() {
  const auto modal = CreateDialog<Modal>(_announceEventModal);
  ShowUntilClosed(modal);
}

void GachaTopController::OpenHelpModal() { StartRoutine(ShowHelp()); }

Routine GachaTopController::ShowHelp() {
  const auto modal = CreateDialog<Modal>(_helpModal);
  // The routine is suspended until a button is pressed, so the modal is tested again before it is
  // destroyed.
  const int button = co_await AwaitButton(modal);
  if (modal) modal->Object().Destroy(1);
  if (button == kToBarter) BarterstampEntry::ChangeScene(kBarterItemTab);
}

}  // namespace meridian
