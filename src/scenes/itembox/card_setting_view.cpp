/*
 * Shows one card and lets the player page through the three slots to choose where it goes. Init
 * loads the pictures with input off and then shows the dialog; after that, arrows and swipes both
 * end in SetThumbnail, which moves _cardIdx and keeps the arrows, the decide button, the thumbnail
 * and the page markers in step with it. Nothing is saved here: the opener reads the chosen slot
 * once a button is pressed.
 */
#include "scenes/itembox/card_setting_view.h"

#include <algorithm>
#include <cmath>

#include "core/ui_manager/ui_manager.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/itembox/item_box_models.h"
#include "sound/sound_manager.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

// The share of the screen's width that a swipe must exceed: at 1080 wide, a move of 108 is ignored
// and one of 109 turns the page.
constexpr float kSwipeShare = 0.1f;
// In the order of _currCardCodeList, since one index serves both.
constexpr const char* kDecideKeys[] = {"TO_SET_MYPAGE_LEFT", "TO_SET_MYPAGE_CENTER",
                                       "TO_SET_MYPAGE_RIGHT"};

}  // namespace

MERIDIAN_COMPONENT(CardSettingView);

void CardSettingView::Describe(Schema<CardSettingView>& schema) {
  using Self = CardSettingView;
  schema.Inherit<Modal>();
  schema.Field("_cardImage", &Self::_cardImage);
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_decideButton", &Self::_decideButton);
  schema.Field("_decideText", &Self::_decideText);
  schema.Field("_leftArrowButton", &Self::_leftArrowButton);
  schema.Field("_rightArrowButton", &Self::_rightArrowButton);
  schema.Field("_uiRoot", &Self::_uiRoot);
  schema.Field("_pageMarkers", &Self::_pageMarkers);
  schema.Handler("OnClickLeft", &Self::OnClickLeft);
  schema.Handler("OnClickRight", &Self::OnClickRight);
}

Routine CardSettingView::Init(CardInfo selectCardInfo,
                              std::array<std::string, 3> currCardCodeList) {
  UIManager::Instance().InputNG();
  // Update does nothing while this root is inactive, so swipes have no effect during the load.
  _uiRoot->SetActive(false);
  _selectCardInfo = std::move(selectCardInfo);
  _currCardCodeList = std::move(currCardCodeList);
  const bool loaded = co_await LoadPackage({_packageTextureCard, _notPackageTextureCard});
  SetThumbnail(1);
  // An animated card is drawn over the whole screen, just below the dialogs, unless the opener
  // gives a layer and a camera of its own.
  CardInfo& card = _selectCardInfo;
  if (card._isAnimation && !card._animCardParent) {
    card._animCardParent = GameObject::Create("AnimatedCard", Object());
    card._animCardParent->SetAsFirstSibling();
  }
  if (card._isAnimation && !card._animCardDepthCam) {
    card._animCardDepthCam = ForemostCanvasController::Instance()->Camera;
  }
  // Should either the layer or the camera still be lacking, the card is shown as a still picture
  // instead.
  const bool animates = card._isAnimation && card._animCardParent && card._animCardDepthCam;
  if (loaded && !animates) {
    _cardImage->Object().SetActive(true);
    LoadPicture(_cardImage, _notPackageTextureCard, "/" + card._cardCode + ".jpg");
  } else if (loaded) {
    _cardImage->Object().SetActive(false);
    _cardAnimationUtil->Init(_selectCardInfo._animCardParent, _selectCardInfo._animCardDepthCam, {},
                             true);
    co_await _cardAnimationUtil->SetCardPrefab(_selectCardInfo._cardCode);
  }
  // Reached after a failed load too, so the dialog still opens and can be closed, only without the
  // card's picture.
  UIManager::Instance().InputOK();
  _uiRoot->SetActive(true);
  Show_NoActiveCheck();
}

std::string CardSettingView::GetPositionString() const {
  return itembox::GetPositionString(_cardIdx);
}

void CardSettingView::OnClickLeft() {
  if (_leftArrowButton->Object().IsActive()) SetThumbnail(_cardIdx - 1);
}

void CardSettingView::OnClickRight() {
  if (_rightArrowButton->Object().IsActive()) SetThumbnail(_cardIdx + 1);
}

void CardSettingView::Close() {
  // The animated card may sit under a parent that the opener supplied, so it is destroyed
  // explicitly and not left to go with the dialog.
  _cardAnimationUtil->destroyAnimationObject();
  Modal::Close();
}

/// A swipe to the left shows the slot to the right, as a page is turned.
void CardSettingView::Update() {
  if (!_uiRoot->IsActive()) return;
  if (Input::WasPointerPressed()) {
    _cardDragBeginX = Input::GetPointerPosition().x;
    _pressed = true;
  }
  // A release counts only after a press seen here; a finger put down before the dialog was ready
  // has left no starting point.
  if (!Input::WasPointerReleased() || !_pressed) return;
  _pressed = false;
  const float moved = Input::GetPointerPosition().x - _cardDragBeginX;
  if (std::abs(moved) <= kSwipeShare * Engine::Get().GetScreenSize().x) return;
  SoundManager::PlayButtonSE(true);
  if (moved < 0) return OnClickRight();
  OnClickLeft();
}

void CardSettingView::SetThumbnail(int index) {
  const int slots = static_cast<int>(_currCardCodeList.size());
  // This makes a swipe past either end harmless: from slot 0, a step to -1 changes nothing.
  if (index < 0 || index >= slots) return;
  _cardIdx = index;
  const std::string& code = _currCardCodeList[index];
  _leftArrowButton->SetInteractable(_cardIdx > 0);
  _rightArrowButton->SetInteractable(_cardIdx < slots - 1);
  // A card cannot be put on the slot that holds it already.
  _decideButton->SetInteractable(code != _selectCardInfo._cardCode);
  _decideText->SetText(Localize(kDecideKeys[std::clamp(_cardIdx, 0, 2)]));
  if (code.empty()) {
    SetPicture(_thumbnailImage, {});
  } else {
    LoadPicture(_thumbnailImage, _packageTextureCard, "thumbnail/" + code + ".png");
  }
  for (int i = 0; i < std::ssize(_pageMarkers); ++i) {
    // A marker without a child named "On" is passed over.
    if (const auto marker = _pageMarkers[i]->Find("On")) marker->SetActive(i == _cardIdx);
  }
}

}  // namespace meridian
