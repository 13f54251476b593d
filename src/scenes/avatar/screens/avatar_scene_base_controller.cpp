/*
 * Loads the avatar figures a screen shows, lists items as pages of thumbnail cells, sends the
 * outfit to the server and goes back to the hub. `Awake` finds the services and hands them to the
 * figures, so it has to run before any load; a subclass then calls `Init`, whose `SceneType`
 * steers both `LoadAvatar` and `OnSaveAvatar`. Category, pager and sort handlers only change the
 * shared page index, category or sort choice and start `ShowThumbnailList`, which does the range
 * checks and the building. Figures are dressed between `exchangeToTempAvatar` and
 * `restoreToOriginAvatar`, with a copy left in their place.
 */
#include "scenes/avatar/screens/avatar_scene_base_controller.h"

#include <algorithm>

#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/camera_capture.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/avatar/avatar_entries.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/models/avatar_thumbnail_sort.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"
#include "ui/modal.h"
#include "ui/pickers/picker_controller.h"

namespace meridian::avatar {
namespace {

// The loaders compare these codes with an item's `ItemCategoryCd` to find the figure it belongs
// to. `kPrivateCategory` serves the item list instead: its items are grayed out unless their
// `CharaCd` is that of the current partner.
constexpr char kMyBody[] = "mav_01";
constexpr char kPartnerBody[] = "pav_01";
constexpr char kBackground[] = "rav_01";
constexpr char kPrivateCategory[] = "pav_09";

bool IsEquippedIn(const UserAvatarItem& item, std::string_view category) {
  return item.EquipFlg && item.ItemCategoryCd == category;
}

}  // namespace

MERIDIAN_COMPONENT(AvatarSceneBaseController);

// The fields are bound as optional because screens differ in the controls they have. This is why
// the methods below test a control before they use it, and a new use of one needs the same test.
void AvatarSceneBaseController::Describe(Schema<AvatarSceneBaseController>& schema) {
  using Self = AvatarSceneBaseController;
  schema.Optional("_myAvatar", &Self::_myAvatar);
  schema.Optional("_partnerAvatar", &Self::_partnerAvatar);
  schema.Optional("_bgAvatar", &Self::_bgAvatar);
  schema.Optional("_itemsParent", &Self::_itemsParent);
  schema.Optional("_roomAvatarItem", &Self::_roomAvatarItem);
  schema.Optional("_categoryPanel", &Self::_categoryPanel);
  schema.Optional("_itemPanel", &Self::_itemPanel);
  schema.Optional("_itemScroll", &Self::_itemScroll);
  schema.Optional("_categoryList", &Self::_categoryList);
  schema.Optional("_pagingArrowBase", &Self::_pagingArrowBase);
  schema.Optional("_avatarListParent", &Self::_avatarListParent);
  schema.Optional("_thumbnailAvatar", &Self::_thumbnailAvatar);
  schema.Optional("_sortButton", &Self::_sortButton);
  schema.Optional("_sortModal", &Self::_sortModal);
  schema.Optional("_sortLabel", &Self::_sortLabel);
  schema.Optional("_touchFilter", &Self::_touchFilter);
  schema.Optional("_tapFilter", &Self::_tapFilter);
  schema.Optional("_finishChangeAvatarCanvas", &Self::_finishChangeAvatarCanvas);
  schema.Optional("_dispFinishAvatarPanel", &Self::_dispFinishAvatarPanel);
  schema.Optional("_finishButton", &Self::_finishButton);
  schema.Optional("_equipConfirmDialog", &Self::_equipConfirmDialog);
  schema.Optional("_GrayOutModal", &Self::_GrayOutModal);
  schema.Optional("_partnerThumbnail", &Self::_partnerThumbnail);
  schema.Optional("_voiceMessage", &Self::_voiceMessage);
  schema.Optional("_capturePanel", &Self::_capturePanel);
  schema.Optional("_captureBg", &Self::_captureBg);
  schema.Optional("_textPageCurr", &Self::_textPageCurr);
  schema.Optional("_textPageMax", &Self::_textPageMax);
  schema.Optional("_itemListPrevButton", &Self::_itemListPrevButton);
  schema.Optional("_itemListNextButton", &Self::_itemListNextButton);
  schema.Handler("OnSelectCategory", &Self::OnSelectCategory);
  schema.Handler("OnClickListPrevButton", &Self::OnClickListPrevButton);
  schema.Handler("OnClickListNextButton", &Self::OnClickListNextButton);
  schema.Handler("OnClickSortButton", &Self::OnClickSortButton);
  schema.Handler("OnTapFinishPanel", &Self::OnTapFinishPanel);
  schema.Handler("OnClickCancelButton", &Self::OnClickCancelButton);
  schema.Handler("OnClickCancelChangeAvatarButton", &Self::OnClickCancelChangeAvatarButton);
  schema.Handler("OnTapFinishedDisplay", &Self::OnTapFinishedDisplay);
}

void AvatarSceneBaseController::Awake() {
  if (_sortModal) {
    std::vector<std::string> labels;
    // Keys and labels are filled in the same loop, so a position in the picker's list is also a
    // position in `_sortIndexList`. `_sortIndex` holds that position, not the sort key;
    // `ShowThumbnailList` looks the key up. Filtering or reordering just one of the two lists
    // would sort by another key than the label says.
    for (const auto& [key, textKey] : AvatarConfig::AvatarSortCategory_Foremost()) {
      _sortIndexList.push_back(key);
      labels.push_back(Localize(textKey));
    }
    _sortModal->ClearData();
    _sortModal->SetData(labels);
    _sortIndex = 0;
    // This needs at least one entry in the sort table, as `front()` on an empty vector is
    // undefined.
    _sortValue = labels.front();
    _sortModal->OnClickSelect.AddListener(
        this, [this](int index, const std::string& text) { OnSelectSortCategory(index, text); });
    _sortModal->OnClickCancel.AddListener(this, [this] { CancelSortButton(); });
    UpdateSortLabel();
  }
  GameObject& self = Object();
  // The services are looked up as components of this same object. The lookups must stay ahead of
  // the loop over the figures below, which passes two of them on.
  _avatarDataManager = self.GetComponent<AvatarDataManager>();
  _avatarApiLoadService = self.GetComponent<AvatarApiLoadService>();
  _avatarResourceLoadService = self.GetComponent<AvatarResourceLoadService>();
  _prefabsInstantiateService = self.GetComponent<PrefabsInstantiateService>();
  _sortService = self.GetComponent<AvatarThumbnailSortService>();
  _capture = self.GetComponent<ThumbnailCapture>();
  if (_itemListPrevButton)
    _itemListPrevButton->OnClick.AddListener(this, [this] { OnClickListPrevButton(); });
  if (_itemListNextButton)
    _itemListNextButton->OnClick.AddListener(this, [this] { OnClickListNextButton(); });
  // `_captureBg` is among the figures although it serves only the photograph, since `OnSaveAvatar`
  // dresses it with the same call as the visible background.
  for (const Ref<AvatarController>& figure : {_myAvatar, _partnerAvatar, _bgAvatar, _captureBg}) {
    if (figure) figure->SetServices(_avatarResourceLoadService, _avatarDataManager, this);
  }
}

// `buttonAddListener` is called for the cells of a page once their loads have ended; an empty
// function leaves the cells without it. An empty `sceneType` is allowed: `LoadAvatar` then loads
// all the figures, and the save sends an empty type without photographs.
void AvatarSceneBaseController::Init(
    std::function<void(AvatarThumbnailController&)> buttonAddListener,
    std::optional<std::string> sceneType) {
  _buttonAddListener = std::move(buttonAddListener);
  SceneType = std::move(sceneType);
}

void AvatarSceneBaseController::SetAvatarData(const Response& userApiRes,
                                              const Response& mstApiRes) {
  _avatarDataManager->SetAvatarData(userApiRes, mstApiRes);
}

void AvatarSceneBaseController::SetVoiceData(const Response& mstApiRes,
                                             std::vector<std::string> avatarTypes) {
  _avatarDataManager->SetVoiceData(mstApiRes, std::move(avatarTypes));
}

Routine AvatarSceneBaseController::LoadAvatar() {
  // A missing background is only logged, and the load goes on with the figures.
  if (_bgAvatar && !_avatarDataManager->GetEquipBgAvatar()) {
    LogWarning("The room has no background, and shows none");
  }
  // An empty optional equals neither type, so a screen without a kind takes the last branch, as
  // does any kind other than these two.
  if (SceneType == AvatarConfig::MyAvatarType) {
    co_await LoadMyAvatar();
  } else if (SceneType == AvatarConfig::PartnerAvatarType) {
    co_await LoadPartnerAvatar();
  } else {
    co_await LoadAllAvatar();
  }
}

// One pass over the owned items gives the figure its id and loads the background; the clothes come
// afterwards in two awaited steps, the defaults and then what is worn.
Routine AvatarSceneBaseController::LoadMyAvatar() {
  bool hasBody = false;
  for (const UserAvatarItemRef& item : _avatarDataManager->GetUserAvatarList()) {
    if (IsEquippedIn(*item, kMyBody) && _myAvatar) {
      _myAvatar->SetAvatarId(*item);
      hasBody = true;
    } else if (IsEquippedIn(*item, kBackground) && _bgAvatar) {
      co_await _bgAvatar->EquipBgAvatar(item);
    }
  }
  // This check comes after the loop so that a screen without the player's figure still gets its
  // background.
  if (!_myAvatar) co_return;
  // Without a worn body the figure keeps the id it had, but it is still dressed below.
  if (!hasBody) LogWarning("The player's avatar wears no body");
  // The copy stays in view while the original loads its layers. The exchange and the restore must
  // enclose both awaited steps, or the figure would be seen half dressed.
  const Ref<AvatarController> temp = exchangeToTempAvatar(_myAvatar);
  // The defaults are drawn to their end before anything worn, which would otherwise lose layers
  // to a default that loaded later.
  co_await _myAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultMyAvatar(), true);
  co_await _myAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipMyAvatar());
  restoreToOriginAvatar(_myAvatar, temp);
}

Routine AvatarSceneBaseController::LoadPartnerAvatar() {
  // The code is copied before the first `co_await`. If the status changes while the background
  // loads, the defaults are still those of the partner this load began with.
  const std::string charaCd = _avatarDataManager->MutableUserStatus().avatarCharaCd;
  for (const UserAvatarItemRef& item : _avatarDataManager->GetUserAvatarList()) {
    if (IsEquippedIn(*item, kPartnerBody) && _partnerAvatar) {
      _partnerAvatar->SetAvatarId(*item);
    } else if (IsEquippedIn(*item, kBackground) && _bgAvatar) {
      co_await _bgAvatar->EquipBgAvatar(item);
    }
  }
  if (!_partnerAvatar) co_return;
  const Ref<AvatarController> temp = exchangeToTempAvatar(_partnerAvatar);
  co_await _partnerAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultPartnerAvatar(charaCd),
                                            true);
  co_await _partnerAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipPartnerAvatar());
  restoreToOriginAvatar(_partnerAvatar, temp);
}

// Unlike the two loaders above, this one also places the figures at their items' coordinates and
// creates a figure for each worn room item. The items are awaited one by one, so they appear in
// the order of the list.
Routine AvatarSceneBaseController::LoadAllAvatar() {
  for (const UserAvatarItemRef& item : _avatarDataManager->GetUserAvatarList()) {
    if (!item->EquipFlg) continue;
    if (item->ItemCategoryCd == kMyBody && _myAvatar) {
      _myAvatar->SetAvatarId(*item);
      _myAvatar->SetAvatarCoordinate(item.get());
    } else if (item->ItemCategoryCd == kPartnerBody && _partnerAvatar) {
      _partnerAvatar->SetAvatarId(*item);
      _partnerAvatar->SetAvatarCoordinate(item.get());
    } else if (item->ItemCategoryCd == kBackground && _bgAvatar) {
      co_await _bgAvatar->EquipBgAvatar(item);
    } else if (item->AvatarType == AvatarConfig::RoomAvatarType && _roomAvatarItem &&
               _itemsParent) {
      const Ref<AvatarController> placed =
          _prefabsInstantiateService->InstantiateAvatarPrefabs(_roomAvatarItem, _itemsParent);
      // When no figure could be created, only this item is passed over and the rest still load.
      if (!placed) continue;
      placed->Object().SetName(item->AvatarItemCd);
      placed->SetAvatarId(*item);
      placed->SetAvatarCoordinate(item.get());
      // The flag decides which kind of asset is loaded: an animated item comes from an asset
      // bundle, any other from a plain image.
      if (item->AnimationFlg) {
        co_await placed->LoadRoomAvatarAssetBundle(item->AvatarItemCd);
      } else {
        co_await placed->LoadRoomAvatarImg(item->AvatarItemCd);
      }
    }
  }
  // Both copies are made before either figure is dressed. The player's figure loads first, and the
  // partner's would otherwise stand uncovered and undressed during that time.
  const Ref<AvatarController> myTemp = _myAvatar ? exchangeToTempAvatar(_myAvatar) : nullptr;
  const Ref<AvatarController> partnerTemp =
      _partnerAvatar ? exchangeToTempAvatar(_partnerAvatar) : nullptr;
  if (_myAvatar) {
    co_await _myAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultMyAvatar(), true);
    co_await _myAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipMyAvatar());
    if (const UserAvatarItemRef body = _avatarDataManager->GetEquipMyAvatarBody()) {
      _myAvatar->InitAvatarPosition(*body);
    } else {
      LogWarning("The player's avatar wears no body");
    }
  }
  const UserAvatarItemRef partnerBody = _avatarDataManager->GetEquipPartnerAvatarBody();
  // Without a worn body the partner's figure is neither dressed nor placed. Its copy was made all
  // the same, so the restore at the end stands outside this condition.
  if (_partnerAvatar && partnerBody) {
    const std::string charaCd = _avatarDataManager->MutableUserStatus().avatarCharaCd;
    co_await _partnerAvatar->InitAvatarStatus(_avatarDataManager->GetDefaultPartnerAvatar(charaCd),
                                              true);
    co_await _partnerAvatar->SetAvatarItemAll(_avatarDataManager->GetEquipPartnerAvatar());
    _partnerAvatar->InitAvatarPosition(*partnerBody);
  }
  if (_myAvatar) restoreToOriginAvatar(_myAvatar, myTemp);
  if (_partnerAvatar) restoreToOriginAvatar(_partnerAvatar, partnerTemp);
}

// Puts a copy where the figure stands and shifts the figure itself in depth, so that it can be
// dressed out of view. A figure that already has a copy gets an empty result, which
// `restoreToOriginAvatar` ignores. With two overlapping loads, only the one that made the copy can
// therefore end the exchange.
Ref<AvatarController> AvatarSceneBaseController::exchangeToTempAvatar(
    const Ref<AvatarController>& originAvatar) {
  if (!originAvatar || std::ranges::find(_withTempCopy, originAvatar) != _withTempCopy.end()) {
    return {};
  }
  _withTempCopy.push_back(originAvatar);
  GameObject& origin = originAvatar->Object();
  // The copy gets the same parent, so the local positions of the two can be compared; the restore
  // relies on this when it takes the copy's local position over.
  const Ref<GameObject> copy = origin.Clone(origin.GetParent());
  copy->SetName(origin.GetName() + "Copy");
  copy->SetWorldPosition(origin.GetWorldPosition());
  copy->SetLocalScale(origin.GetLocalScale());
  if (const Ref<AvatarAnimeContoroller> blink = copy->GetComponent<AvatarAnimeContoroller>()) {
    blink->StopAnimation();
  }
  // Only the depth changes: a figure at (3, 5, 2) goes to (3, 5, 2 + `TempLayerZ`). Calling this
  // again without a restore would add the shift twice, which the `_withTempCopy` test prevents.
  const Vec3 at = origin.GetLocalPosition();
  origin.SetLocalPosition({at.x, at.y, at.z + AvatarConfig::TempLayerZ});
  return copy->GetComponent<AvatarController>();
}

// Ends the exchange: the figure takes the place of its copy, the copy is destroyed, and the mark
// is removed so that a later load can exchange the figure again. Calls without a mark or without a
// copy do nothing.
void AvatarSceneBaseController::restoreToOriginAvatar(const Ref<AvatarController>& originAvatar,
                                                      const Ref<AvatarController>& tempAvatar) {
  const auto marked = std::ranges::find(_withTempCopy, originAvatar);
  if (marked == _withTempCopy.end() || !tempAvatar) return;
  originAvatar->Object().SetLocalPosition(tempAvatar->Object().GetLocalPosition());
  tempAvatar->Object().Destroy();
  _withTempCopy.erase(marked);
}

// Photographs the player's figure if the kind of screen asks for it, then sends the worn items
// with the two images. On a partner's screen, or one that lacks the capture controls, both images
// go out as empty strings.
Task<bool> AvatarSceneBaseController::OnSaveAvatar() {
  co_await Until([this] { return _figuresDressing == 0; });
  std::string full;
  std::string half;
  const bool photographs =
      SceneType == AvatarConfig::MyAvatarType || SceneType == AvatarConfig::RoomAvatarType;
  if (photographs && _capture && _capturePanel && _myAvatar) {
    if (_captureBg) co_await _captureBg->EquipBgAvatar(_avatarDataManager->GetEquipBgAvatar());
    // A separate copy is photographed, so its position, turn, scale and layer can be changed
    // without touching the figure on the screen.
    const Ref<AvatarController> copy =
        _prefabsInstantiateService->InstantiateAvatarPrefabs(_myAvatar, _capturePanel);
    copy->Object().SetLocalPosition({0, 0, static_cast<float>(AvatarConfig::CaptureMyAvatarZ)});
    copy->Object().SetLocalEulerAngles({});
    // A room draws her smaller; the photograph shows her at her full size.
    if (const Ref<GameObject> sheet = copy->Object().Find("Sheet")) {
      const Vec3 scale = sheet->GetLocalScale();
      // A scale of 0.5 with a position of (0, -100, 0) becomes a scale of 1 at (0, -200, 0). The
      // test for a positive value keeps the division from zero, and the x scale stands for all the
      // axes.
      if (scale.x > 0 && scale.x != 1) {
        sheet->SetLocalPosition(sheet->GetLocalPosition() / scale.x);
        sheet->SetLocalScale({1, 1, 1});
      }
    }
    SetLayer(copy->Object(), NameToLayer(AvatarConfig::CaptureLayerName));
    copy->OpenEyes();
    const CapturedImages images = co_await _capture->CreateImages();
    // The copy has to live until `CreateImages` has finished, so it is destroyed after the
    // `co_await`, not before.
    copy->Object().Destroy();
    full = images.full;
    half = images.half;
  }
  const auto reply = co_await _avatarApiLoadService->OnSaveApi(
      _avatarDataManager->MutableUserStatus().avatarCharaCd, full, half,
      AvatarApiLoadService::BuildEquipAvatars(_avatarDataManager->GetEquipAvatarList()),
      SceneType.value_or(""));
  co_return static_cast<bool>(reply);
}

// Plays one voice at a time on the voice channel and shows its text. `cb` is called when a
// completion carries the tag of the latest voice.
void AvatarSceneBaseController::OnPlayVoice(const Voice& voice, Callback<const std::string&> cb) {
  _voiceTagName = voice.VoiceCd;
  MixerSoundSubSystem& sound = GetSound();
  sound.Stop(SoundChannelKind::Voice);
  _voiceListener = sound.ReplaceCompletionListener({this, [this, cb](const std::string& name) {
                                                      // The name is compared with the member, not with the
                                                      // voice of this call, so a late completion of an
                                                      // earlier voice with another tag is dropped.
                                                      if (name == _voiceTagName && cb) cb(name);
                                                    }});
  // The cue sheet is added before `Play`, which names a cue in it.
  _avatarResourceLoadService->VoiceAvatar().AddCueSheet();
  sound.Play(SoundChannelKind::Voice, std::string(AvatarVoiceConfig::Sheet) + "/" + voice.VoiceCd);
  if (_voiceMessage) _voiceMessage->SetText(voice.MessageText);
}

void AvatarSceneBaseController::OnVoicePlayEnd(const std::string& /*tag*/) {
  _isVoicePlaying = false;
}

void AvatarSceneBaseController::SwitchDispCategoryPanel(bool isShow) {
  if (_categoryPanel) _categoryPanel->SetActive(isShow);
  if (_itemPanel) _itemPanel->SetActive(!isShow);
}

// The button is looked up by name, and `ShowThumbnailList` passes the category code as that name.
// Renaming a button in the template thus cuts it off from its category. If the button or the
// header is missing, the header keeps its previous look.
void AvatarSceneBaseController::CopyCategoryHeader(std::string_view buttonName) {
  const Ref<GameObject> button =
      _categoryPanel ? _categoryPanel->FindDescendant(buttonName) : Ref<GameObject>();
  const Ref<GameObject> header =
      _itemPanel ? _itemPanel->Find("ItemList/Header") : Ref<GameObject>();
  if (!button || !header) return;
  const Ref<Image> from = button->Find("Image")->GetComponent<Image>();
  const Ref<Image> to = header->Find("Image")->GetComponent<Image>();
  if (from && to) {
    to->SetSprite(from->GetSprite());
    to->SetColor(from->GetColor());
  }
  const Ref<Text> label = button->Find("Text")->GetComponent<Text>();
  const Ref<Text> title = header->Find("Text")->GetComponent<Text>();
  if (label && title) title->SetText(label->GetText());
}

void AvatarSceneBaseController::ShowPagerAndSort(bool shown) {
  if (_pagingArrowBase) _pagingArrowBase->SetActive(shown);
  if (_sortButton) _sortButton->SetActive(shown);
}

// The returned loads are still running. A caller that needs the faces must await the handles; the
// cells can be tapped before that.
std::vector<RoutineHandle> AvatarSceneBaseController::ListKeepers(
    Callback<Ref<AvatarThumbnailController>> onTap) {
  CopyCategoryHeader("ChangePartnerButton");
  // The call goes through `MutableItemList` because it also forgets the shown page. Clearing
  // `_itemList` directly would leave `_shownPage` describing cells that are gone.
  MutableItemList().clear();
  ShowPagerAndSort(false);
  DestroyAllChildren(_avatarListParent);
  SwitchDispCategoryPanel(false);  // Only an active cell can load its picture.
  std::vector<RoutineHandle> loads;
  for (const std::string& code : AvatarConfig::SelectableCharaList()) {
    const Ref<AvatarThumbnailController> thumbnail =
        _prefabsInstantiateService->InstantiateThumbnailPrefabs(_thumbnailAvatar, _avatarListParent)
            .As<AvatarThumbnailController>();
    if (!thumbnail) continue;
    thumbnail->Object().SetName("Chara" + code);
    loads.push_back(thumbnail->StartRoutine(thumbnail->InitPartnerThumbnail(code)));
    _itemList.push_back(thumbnail);
    if (const Ref<Button> button = thumbnail->GetButton()) {
      button->OnClick.AddListener(this, [onTap, cell = thumbnail] {
        if (cell) onTap(cell);
      });
    }
  }
  return loads;
}

// The partner's code is part of the comparison because it decides which cells are grayed out: the
// same items under another partner need new cells. A page on which some cell could not be created
// has fewer cells than ids, so it counts as not shown and is built again.
bool AvatarSceneBaseController::IsShown(const ShownPage& page) const {
  if (!_shownPage || _shownPage->category != page.category || _shownPage->page != page.page ||
      _shownPage->charaCd != page.charaCd || _shownPage->ids != page.ids ||
      _itemList.size() != page.ids.size()) {
    return false;
  }
  for (size_t i = 0; i < _itemList.size(); ++i) {
    if (!_itemList[i] || _itemList[i]->Id() != page.ids[i]) return false;
  }
  return true;
}

// Works out the sorted page first, and then either updates the check marks of the existing cells
// or rebuilds the list. The category is taken by value, so the routine keeps its own copy while
// `_currItemCategoryCd` moves on.
Routine AvatarSceneBaseController::ShowThumbnailList(std::string itemCategoryCd,
                                                     bool isAfterChange) {
  if (itemCategoryCd.empty()) co_return;
  const UserAvatarList items = _sortService->SortAvatarItem(
      _avatarDataManager->GetAvatarListByItemCategoryCd(itemCategoryCd),
      _sortIndexList.at(_sortIndex));
  // With 32 to a page, 32 items give 31 / 32 = 0 and 65 items give 64 / 32 = 2, so the pages run
  // from 0 to 2. An empty list gives -1 / 32, which rounds to 0; the cast to int comes first
  // because an unsigned 0 - 1 would wrap to a huge number.
  const int lastPage = (static_cast<int>(items.size()) - 1) / PAGE_ITEM_NUM;
  ShownPage page{itemCategoryCd,
                 std::clamp(_pageBeginIndex, 0, std::max(lastPage, 0)),
                 _avatarDataManager->MutableUserStatus().avatarCharaCd,
                 {}};
  // On page 2 of 65 items, `first` is 64 and the end is the smaller of 65 and 96, so the page
  // holds one id. `CreateThumbnailList` cuts the same range, and the two must stay alike for
  // `IsShown` to match cells with ids.
  const size_t first = static_cast<size_t>(page.page) * PAGE_ITEM_NUM;
  for (size_t i = first; i < std::min(items.size(), first + PAGE_ITEM_NUM); ++i) {
    page.ids.push_back(items[i]->UserItemId);
  }
  // A change of clothes that leaves the page as it was only moves its check marks; a cell still
  // loading sets its own when it has loaded.
  if (isAfterChange && IsShown(page)) {
    for (const Ref<AvatarThumbnailController>& thumbnail : _itemList) {
      if (thumbnail->UserAvatarItem()) {
        thumbnail->SwitchCheckMark(thumbnail->UserAvatarItem()->EquipFlg);
      }
    }
    co_return;
  }
  // The page is forgotten before the cells go and recorded again only after the new ones have
  // loaded. A call that comes in between finds no shown page and does not take a half-built list
  // for a finished one.
  _shownPage.reset();
  // This is paired with `InputOK` at the end of the routine. An early return added between the two
  // would have to call `InputOK` as well.
  UIManager::Instance().InputNG();
  DestroyAllChildren(_avatarListParent);
  _itemList.clear();
  if (_itemScroll) _itemScroll->StopMovement();

  CopyCategoryHeader(itemCategoryCd);

  // The clamped page is written back, so a step past either end does not add up: an index of 3
  // with a last page of 2 becomes 2 again.
  _pageBeginIndex = page.page;
  if (_textPageCurr) _textPageCurr->SetText(std::to_string(_pageBeginIndex + 1));
  if (_textPageMax) _textPageMax->SetText(std::to_string(std::max(lastPage, 0) + 1));
  if (_itemListPrevButton) _itemListPrevButton->SetInteractable(_pageBeginIndex > 0);
  if (_itemListNextButton) _itemListNextButton->SetInteractable(_pageBeginIndex < lastPage);

  if (_prevItemCategoryCd.empty()) _prevItemCategoryCd = itemCategoryCd;
  // The scroll position is set anew only for another page or category; a new sort order on page 0
  // leaves it alone. `_prevPageBeginIndex` starts at 1 so that a first list on page 0 counts as a
  // change.
  if ((_pageBeginIndex != _prevPageBeginIndex || itemCategoryCd != _prevItemCategoryCd) &&
      _itemScroll) {
    _itemScroll->SetVerticalNormalizedPosition(1);
  }
  _prevPageBeginIndex = _pageBeginIndex;
  _prevItemCategoryCd = itemCategoryCd;

  // The cells load their pictures in routines of their own, which only an active cell can run.
  SwitchDispCategoryPanel(false);
  co_await CreateThumbnailList(items, _pageBeginIndex);
  if (_buttonAddListener) {
    for (const Ref<AvatarThumbnailController>& thumbnail : _itemList) {
      // A cell may have been destroyed while the loads were awaited, hence the test.
      if (thumbnail) _buttonAddListener(*thumbnail);
    }
  }
  _shownPage = std::move(page);
  UIManager::Instance().InputOK();
}

// The list is taken by value because the routine is suspended while the cells load and must keep
// its items until then.
Routine AvatarSceneBaseController::CreateThumbnailList(UserAvatarList avatarList, int beginIdx) {
  const size_t first = static_cast<size_t>(beginIdx) * PAGE_ITEM_NUM;
  const size_t last = std::min(avatarList.size(), first + PAGE_ITEM_NUM);
  const std::string avatarCharaCd = _avatarDataManager->MutableUserStatus().avatarCharaCd;
  std::vector<RoutineHandle> loads;
  for (size_t i = first; i < last; ++i) {
    const UserAvatarItemRef& item = avatarList[i];
    const Ref<AvatarThumbnailController> thumbnail =
        _prefabsInstantiateService->InstantiateThumbnailPrefabs(_thumbnailAvatar, _avatarListParent)
            .As<AvatarThumbnailController>();
    // A cell that could not be created leaves no gap in `_itemList`, so from there on a cell's
    // position no longer equals its item's place on the page.
    if (!thumbnail) continue;
    thumbnail->Object().SetName("Item" + std::to_string(i - first));
    if (item->ItemCategoryCd == kPrivateCategory && item->CharaCd != avatarCharaCd) {
      thumbnail->GrayOut(item->CharaCd);
    }
    thumbnail->SetAvatarId(*item);
    // All the loads are started here and awaited only after the loop, so the pictures load side by
    // side. Awaiting inside the loop would load them one after another.
    loads.push_back(thumbnail->StartRoutine(thumbnail->InitAvatarThumbnail(item)));
    _itemList.push_back(thumbnail);
  }
  for (const RoutineHandle& load : loads) co_await load;
}

void AvatarSceneBaseController::OnSelectCategory(const std::string& itemCategoryCd) {
  _pageBeginIndex = 0;
  _currItemCategoryCd = itemCategoryCd;
  StartRoutine(ShowThumbnailList(_currItemCategoryCd));
}

void AvatarSceneBaseController::OnClickListPrevButton() {
  // The index may drop to -1 here; `ShowThumbnailList` brings it back into range, and
  // `OnClickListNextButton` relies on the same clamp.
  --_pageBeginIndex;
  StartRoutine(ShowThumbnailList(_currItemCategoryCd));
}

void AvatarSceneBaseController::OnClickListNextButton() {
  ++_pageBeginIndex;
  StartRoutine(ShowThumbnailList(_currItemCategoryCd));
}

void AvatarSceneBaseController::OnClickSortButton() {
  if (!_sortModal) return;
  // The picker is given the choice in force before it is shown, so index and label must belong
  // together.
  _sortModal->OnSelectedToggleExclusion(_sortIndex, _sortValue);
  _sortModal->Show();
}

void AvatarSceneBaseController::OnSelectSortCategory(int index, const std::string& selectedValue) {
  // `ShowThumbnailList` reads `_sortIndexList` with this index, so a value outside the list is
  // dropped and the old order stays.
  if (index < 0 || index >= static_cast<int>(_sortIndexList.size())) return;
  _sortIndex = index;
  _sortValue = selectedValue;
  UpdateSortLabel();
  // A new order puts other items on every page, so the list starts again from the first. If no
  // category has been chosen yet, the routine returns at once and the order applies to the next
  // list.
  _pageBeginIndex = 0;
  StartRoutine(ShowThumbnailList(_currItemCategoryCd));
  if (_touchFilter) _touchFilter->SetActive(false);
}

// The sort index and label stay as they were, so the list needs no rebuild.
void AvatarSceneBaseController::CancelSortButton() {
  if (_touchFilter) _touchFilter->SetActive(false);
}

void AvatarSceneBaseController::UpdateSortLabel() {
  if (_sortLabel) _sortLabel->SetText(_sortValue);
}

void AvatarSceneBaseController::Leave() {
  // `exchange` sets the flag and returns its old value: the first call goes on, and a further tap
  // while the scene changes does nothing.
  if (std::exchange(_isLeaving, true)) return;
  AvatarTopEntry::ChangeScene();
}

void AvatarSceneBaseController::OnTapFinishPanel() { Leave(); }

void AvatarSceneBaseController::OnClickCancelChangeAvatarButton() { Leave(); }

void AvatarSceneBaseController::OnClickCancelButton() {
  // A screen without the dialog leaves at once, even when something was changed.
  if (_isChangeAvatar && _equipConfirmDialog) {
    _equipConfirmDialog->Show();
    return;
  }
  Leave();
}

void AvatarSceneBaseController::OnTapFinishedDisplay() {
  // Taps that arrive while the finished display is hidden are ignored, so they cannot leave the
  // screen early.
  if (!_finishChangeAvatarCanvas || !_finishChangeAvatarCanvas->IsActiveInHierarchy()) return;
  GetSound().Stop(SoundChannelKind::Voice);
  // With the listener disposed, a later completion no longer calls into the screen being left.
  _voiceListener.Dispose();
  _isVoicePlaying = false;
  Leave();
}

void AvatarSceneBaseController::OnClickGrayOutButton(const std::string& avatarCharaCd) {
  if (!_GrayOutModal) return;
  std::string message = Localize("PARTNER_AVATAR_CATEGORY_NOT_PARTNER_MODAL_MESSAGE");
  const std::string name = UserConfig::GetCharaMstCharaName(avatarCharaCd);
  // Only the first placeholder is replaced, and a translation without one is shown as it stands.
  if (const size_t at = message.find("CHARA_NAME"); at != std::string::npos) {
    message.replace(at, std::string_view("CHARA_NAME").size(), name);
  }
  // What its template gives lies in the dialog's content, within its frame.
  const Ref<GameObject> content = _GrayOutModal->Content;
  const GameObject& holder = content ? *content : _GrayOutModal->Object();
  // If the text cannot be found in the dialog, it still opens, with the message it already had.
  if (const Ref<GameObject> text = holder.Find("BaseObject/Content/MessageText/Text")) {
    if (const Ref<Text> label = text->GetComponent<Text>()) label->SetText(message);
  }
  _GrayOutModal->Show();
}

}  // namespace meridian::avatar
