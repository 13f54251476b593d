/*
 * Loads the player's letters, splits them into a main story tab and an event tab, and opens a
 * tapped letter in a popup. `Start` builds one shared `Letter` per row of the reply and hands them
 * to the tabs, which pass each list its share. The choice of keeper goes from the scene through
 * the tabs to every list, while each list keeps its own choice of all or unread. A tap travels the
 * other way, from the row up to the scene, which reports the reading before it shows the letter.
 */
#include "scenes/collection/letters/collection_letter_scene_controller.h"

#include "core/screen.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/collection/gallery/chara_filter.h"
#include "scenes/collection/gallery/gallery.h"
#include "scenes/collection/modal_letter_popup_controller.h"
#include "ui/dialogs.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(LetterPagingListViewController);
MERIDIAN_COMPONENT(LetterListViewinPagingViewCell);
MERIDIAN_COMPONENT(LetterTabViewController);
MERIDIAN_COMPONENT(LetterTabView);
MERIDIAN_COMPONENT(CollectionLetterSceneController);

void CollectionLetterSceneController::Describe(Schema<CollectionLetterSceneController>& schema) {
  using Self = CollectionLetterSceneController;
  schema.Field("_tabView", &Self::_tabView);
  schema.Field("_imageFilter", &Self::_imageFilter);
  schema.Field("_modalLetterPrefab", &Self::_modalLetterPrefab);
  schema.Handler("OnSelectCharaButton", &Self::OnSelectCharaButton);
}

Routine CollectionLetterSceneController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_packageChara})) co_return;
  const auto replies = co_await RequestUserAndMaster(
      this, {"user/statusmin", {"letter/list", {{"letter_type", 0}}}}, {"letter/mst", "chara/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  const JsonObject statusmin = replies->user.GetObject("user/statusmin");
  _playerName = statusmin.GetAsString("nickname");
  const auto param = GetSceneParam<CollectionLetterEntry::SceneParam>();
  // A keeper named by the caller wins; without a parameter, or with an empty code in it, the
  // keeper from the player's status is used.
  const std::string first =
      param && !param->charaCd.empty() ? param->charaCd : statusmin.GetAsString("chara_cd");
  // The shared codes "1000" and "1001" become "0", so the scene then opens on the letters of all
  // keepers.
  _selectCharaCode = GetSelectCharaCode(first);

  const auto masterLetters = replies->master.GetRows("letter/mst");
  const auto masterCharas = replies->master.GetRows("chara/mst");
  for (const JsonObject& row :
       replies->user.GetObject("letter/list").GetAsArray<JsonObject>("letter_list")) {
    auto letter = std::make_shared<Letter>(row, masterLetters, masterCharas);
    // An empty title is taken as the sign of a missing master row. The letter is logged but still
    // listed.
    if (letter->LetterTitle.empty()) {
      LogWarning("The letter {} has no row in the letter master", letter->LetterCode);
    }
    // The signs load one after another while the screen is covered, so each letter has its sign
    // before it reaches a list, and the wait grows with the number of letters.
    letter->TextureCharaSign =
        co_await _packageChara.LoadSprite("/" + letter->CharaCode + "/collection/letter_sign.png");
    _letters.push_back(std::move(letter));
  }
  _tabView->SetData(_letters, _selectCharaCode);
  _tabView->ChangeTab(0);

  const int64_t now = replies->user.GetTimestamp();
  std::vector<std::string> charas;
  // The picker's keepers come from the master letters now in their period, not from the letters
  // received. A keeper may therefore be offered whose lists are empty, and a received letter stays
  // listed after its period ends.
  for (const JsonObject& row : masterLetters) {
    if (IsInPeriod(now, row.GetAsLong("start"), row.GetAsLong("end"))) {
      charas.push_back(row.GetAsString("chara_cd"));
    }
  }
  _charaCodes = ListPickerCharas(std::move(charas));
  co_await LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode);
  co_await SetUpHeader("TITLE_COLLECTION_LETTER");
  Reveal();
}

void CollectionLetterSceneController::OnSelectCharaButton() {
  OpenCharaPicker(this, _charaCodes, _selectCharaCode, false,
                  {this, &CollectionLetterSceneController::SelectCharaPicker});
}

void CollectionLetterSceneController::SelectCharaPicker(const std::string& code) {
  // The code is stored as the picker gives it, without the mapping that `Start` applies. "-1" does
  // not arrive here, because `OpenCharaPicker` holds it back.
  _selectCharaCode = code;
  // The button's picture loads in a routine of its own, so the lists need not wait for it.
  StartRoutine(LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode));
  _tabView->SelectCharaPicker(code);
}

void CollectionLetterSceneController::OnReadLetterButton(std::shared_ptr<Letter> letter) {
  // The routine takes the pointer by value, which keeps the letter alive across the request even
  // if the row is bound to another one meanwhile.
  StartRoutine(ReadLetter(std::move(letter)));
}

/// The server is told at every opening, read or not.
Routine CollectionLetterSceneController::ReadLetter(std::shared_ptr<Letter> letter) {
  // Input is held off until the reply, so a second tap cannot start another request in between.
  UIManager::Instance().InputNG();
  const auto reply =
      co_await RequestUser(this, {{"letter/read", {{"user_letter_id", letter->UserLetterID}}}});
  if (!reply) co_return;  // The common notice leads away.
  UIManager::Instance().InputOK();
  // The popup is created at the first reading and kept; later readings only give it another
  // letter.
  if (!_modalLetter) _modalLetter = CreateDialog<ModalLetterPopupController>(_modalLetterPrefab);
  _modalLetter->ShowLetter(*letter, _playerName);
}

// The tabs.

void LetterTabViewController::Describe(Schema<LetterTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &LetterTabViewController::_pages);
  schema.Field("_lists", &LetterTabViewController::_lists);
}

void LetterTabViewController::SetData(const std::vector<std::shared_ptr<Letter>>& letters,
                                      const std::string& charaCode) {
  for (int tab = 0; tab < std::ssize(_lists); ++tab) {
    // Tab 1 takes the event letters and any other index the main story's, so the order of `_lists`
    // matters. A letter with `EventFlag` set goes to `_lists[1]`, one without it to `_lists[0]`.
    const bool isEventTab = tab == 1;
    std::vector<std::shared_ptr<Letter>> own;
    for (const auto& letter : letters) {
      if (letter->EventFlag == isEventTab) own.push_back(letter);
    }
    _lists[tab]->SetData(std::move(own));
  }
  // `SetData` has filtered each list by the keeper it held before; this applies the new one and
  // draws again.
  SelectCharaPicker(charaCode);
}

void LetterTabViewController::SelectCharaPicker(const std::string& code) {
  // Every list is told, not just the visible one, so the keeper stays the same when the tab
  // changes.
  for (const auto& list : _lists) list->OnSelectChara(code);
}

void LetterTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  ShowOnly(_pages, index);
}

// A tab's list.

void LetterPagingListViewController::Describe(Schema<LetterPagingListViewController>& schema) {
  using Self = LetterPagingListViewController;
  schema.Inherit<PagedGridViewBase>();
  schema.Field("_refineAllButton", &Self::_refineAllButton);
  schema.Field("_refineUnreadButton", &Self::_refineUnreadButton);
  schema.Handler("OnRefineAll", &Self::OnRefineAll);
  schema.Handler("OnRefineUnread", &Self::OnRefineUnread);
}

ListFilter<std::shared_ptr<Letter>> LetterPagingListViewController::MakeFilter(
    bool showAll, std::string charaCode) {
  return {{}, [showAll, charaCode](const std::shared_ptr<Letter>& letter) {
            // Both conditions must hold: with `showAll` false and keeper "12", a letter shows only
            // if it is unread and from "12". The values are captured by copy, since the list keeps
            // using the filter after this call returns.
            return (showAll || !letter->ReadFlag) &&
                   (charaCode == SelectAll || letter->CharaCode == charaCode);
          }};
}

void LetterPagingListViewController::SetData(std::vector<std::shared_ptr<Letter>> letters) {
  // The page size must be set before `UpdateListData` draws the first page.
  pageSize = ListMaxCountPerPage;
  List().SetItems(std::move(letters));
  UpdateListData();
}

void LetterPagingListViewController::OnSelectChara(std::string code) {
  _selectCharaCode = std::move(code);
  UpdateListData();
}

void LetterPagingListViewController::OnRefineUnreadButton(bool refineFlg) {
  // `refineFlg` means unread only, so it is the opposite of the flag that is stored.
  _showAllFlag = !refineFlg;
  UpdateListData();
}

/// A filter change starts again on the first page.
void LetterPagingListViewController::UpdateListData() {
  // The button of the current choice is disabled and the other enabled, so the pair also shows
  // which choice is active.
  _refineAllButton->SetInteractable(!_showAllFlag);
  _refineUnreadButton->SetInteractable(_showAllFlag);
  List().SetFilter(MakeFilter(_showAllFlag, _selectCharaCode));
  List().TurnTo(0);
  Show();
}

// A row.

void LetterListViewinPagingViewCell::Describe(Schema<LetterListViewinPagingViewCell>& schema) {
  using Self = LetterListViewinPagingViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_unreadImage", &Self::_unreadImage);
  schema.Field("_titleText", &Self::_titleText);
  schema.Field("_infoText", &Self::_infoText);
  schema.Handler("OnReadButton", &Self::OnReadButton);
}

void LetterListViewinPagingViewCell::UpdateContent(const std::shared_ptr<Letter>& letter) {
  // Remembered for `OnReadButton`, which gets no argument. Every visible part is set below, so
  // nothing of an earlier letter remains when the row is bound again.
  _letter = letter;
  Object().SetName("Letter" + letter->LetterCode);
  _titleText->SetText(letter->LetterTitle);
  _infoText->SetText(
      letter->CharaName + "\n" +
      ModalLetterPopupController::DateTimeToFormat(letter->ReceiptDate, formats::kDate) + "\n" +
      letter->GetSituation);
  _unreadImage->Object().SetActive(!letter->ReadFlag);
}

void LetterListViewinPagingViewCell::OnReadButton() {
  if (!_letter) return;
  // The `Letter` is shared with the list, so the unread filter leaves it out the next time it is
  // applied. The tap itself does not filter again.
  _letter->ReadFlag = true;
  _unreadImage->Object().SetActive(false);
  // The row holds no link to the scene and finds it among its parents, so it has to sit somewhere
  // below the scene's object.
  if (const auto scene = Object().GetComponentInParent<CollectionLetterSceneController>()) {
    scene->OnReadLetterButton(_letter);
  }
}

}  // namespace meridian::collection
