/*
 * Places a downloaded card under a layer of the screen, draws it below the screen's camera and can
 * freeze it. Init locks input, and SetPrefab unlocks it, so each Init must be followed by
 * SetCardPrefab or SetPrefab. Placing adjusts the copy's canvases and cameras, then parents it,
 * then holds it if a hold is on. A hold notes what it stopped in _held and the redirected cameras
 * in _pictures, and release works from those two lists alone.
 */
#include "scenes/collection/card_animation_util.h"

#include <algorithm>
#include <utility>

#include "core/ui_manager/ui_manager.h"
#include "core/widgets/screen_fitters.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/animation/animator.h"
#include "platform/animation/particle_system.h"
#include "platform/animation/sprite_animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/texture.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/my_page_bg_control.h"

namespace meridian {
namespace {

// A match of 1 scales the canvas by the screen's height alone, so the card fills the height
// whatever the width.
void MatchScreenHeight(GameObject& card) {
  for (const Ref<CanvasScaler>& scaler : card.GetComponentsInChildren<CanvasScaler>()) {
    if (const auto control = scaler->GetComponent<MyPageBgControl>()) control->SetEnabled(false);
    scaler->SetMatchWidthOrHeight(1);
  }
}

// Moves the card's cameras down together, so that their order among themselves stays. With a
// screen camera at 10 and card cameras at 0 and 2, the highest sum is 12, and they end at 7 and 9.
// The highest must be known before the first depth is changed, hence two loops.
void PutCamerasBelow(GameObject& card, float depth) {
  const auto cameras = card.GetComponentsInChildren<Camera>();
  float highest = 0;
  for (const Ref<Camera>& camera : cameras) highest = std::max(highest, depth + camera->GetDepth());
  for (const Ref<Camera>& camera : cameras) {
    camera->SetDepth(depth + camera->GetDepth() - (highest - depth) - 1);
  }
}

}  // namespace

void CardAnimationUtil::Init(Ref<GameObject> layer, Ref<Camera> camera, Ref<GameObject> modalObject,
                             bool expandBgFlg) {
  _animationCardLayer = layer;
  _cam = camera;
  _expandBgFlg = expandBgFlg;
  // An empty modalObject leaves the one of an earlier Init in place.
  if (modalObject) _modalObject = modalObject;
  UIManager::Instance().InputNG();
}

// A failed load leaves the template empty but still goes through SetPrefab, since that is where
// input is unlocked and the modal object comes back. The callback runs whether or not a card was
// placed.
Task<bool> CardAnimationUtil::SetCardPrefab(std::string cardCode, Callback<> callback) {
  if (_modalObject) _modalObject->SetActive(false);
  Template card;
  if (co_await LoadPackage({_package})) {
    card = co_await _package.LoadAssetBundle("/" + cardCode, cardCode);
  }
  // SetPrefab reports nothing and swallows a failure, so success is read from the layer's child
  // count. It is taken after the awaits, so that children added during the load are not mistaken
  // for this card.
  const int countBefore = _animationCardLayer->GetChildCount();
  SetPrefab(card);
  const bool isPlaced = _animationCardLayer->GetChildCount() > countBefore;
  callback();
  co_return isPlaced;
}

void CardAnimationUtil::SetPrefab(const Template& card) {
  // A faulty download must not leave the screen locked.
  if (card) RunGuarded([&] { Place(*card.Instantiate()); });
  // Outside the guard, so these two steps also run for an empty template or a failed placement.
  UIManager::Instance().InputOK();
  if (_modalObject) _modalObject->SetActive(true);
}

void CardAnimationUtil::Place(GameObject& copy) {
  if (_expandBgFlg && SetCanvasBounds::IsIPhoneX()) MatchScreenHeight(copy);
  PutCamerasBelow(copy, _cam->GetDepth());
  copy.SetParent(_animationCardLayer);
  // Last, because TakePictures passes over a camera whose object has no parent, as one on the
  // copy's root would be before SetParent.
  if (_isHeld) Hold(copy);
}

// The objects that show the pictures are siblings of the card's cameras, so they go with the
// layer's children and only the list is left to clear. The hold itself stays on: a card placed
// afterwards is held too.
void CardAnimationUtil::destroyAnimationObject() {
  if (_animationCardLayer) DestroyAllChildren(_animationCardLayer);
  _pictures.clear();
}

// Calling this again with true is useful: it renews the pictures after the screen has changed
// size. Other repeated calls change nothing.
void CardAnimationUtil::HoldStill(bool hold) {
  // Pictures of the screen's last size would be shown stretched.
  const Vec2 screen = Engine::Get().GetScreenSize();
  // A picture of 1080 by 1920 is stale once the screen is 1920 by 1080. A camera that is gone or
  // has no target is never stale.
  const auto isStale = [&](const Picture& picture) {
    const auto& target = picture.camera ? picture.camera->GetTarget() : nullptr;
    return target && Vec2(target->GetWidth(), target->GetHeight()) != screen;
  };
  // The old pictures must go first: TakePictures skips a camera that still has a target.
  if (hold && _isHeld && std::ranges::any_of(_pictures, isStale)) {
    LetGoOfPictures();
    if (_animationCardLayer) TakePictures(*_animationCardLayer);
  }
  if (hold == _isHeld) return;
  _isHeld = hold;
  if (hold) {
    if (_animationCardLayer) Hold(*_animationCardLayer);
    return;
  }
  LetGoOfPictures();
  // The list is emptied before the loop, so the next hold starts a new one. Entries whose
  // component is gone are passed over.
  for (const Ref<Component>& held : std::exchange(_held, {})) {
    if (const auto particles = held.As<ParticleSystem>()) {
      particles->SetPaused(false);
    } else if (held) {
      held->SetEnabled(true);
    }
  }
}

void CardAnimationUtil::Hold(const GameObject& card) {
  // A disabled animator or sprite animation pauses; particles, which would vanish, pause in place.
  const auto stop = [this](const auto& animations) {
    for (const auto& animation : animations) {
      // What was already off is not noted, or the release would switch on something the card
      // itself had disabled.
      if (!animation->IsEnabled()) continue;
      animation->SetEnabled(false);
      _held.push_back(animation);
    }
  };
  stop(card.GetComponentsInChildren<Animator>(true));
  stop(card.GetComponentsInChildren<SpriteAnimation>(true));
  for (const Ref<ParticleSystem>& particles : card.GetComponentsInChildren<ParticleSystem>(true)) {
    // Likewise, particles that were paused before the hold stay paused after it.
    if (particles->IsPaused()) continue;
    particles->SetPaused(true);
    _held.push_back(particles);
  }
  TakePictures(card);
}

// What is drawn over the held card, such as a dialog's dimming, then draws one opaque picture
// rather than each of the card's layers. Without a window the screen is drawn only when asked, and
// there is nothing to spare.
void CardAnimationUtil::TakePictures(const GameObject& card) {
  if (!Service<Renderer>().IsPresenting()) return;
  // The cameras are collected before the loop adds any, so the cameras of the new HeldCard objects
  // are not themselves redirected.
  for (const Ref<Camera>& camera : card.GetComponentsInChildren<Camera>()) {
    const Ref<GameObject> parent = camera->Object().GetParent();
    if (camera->GetTarget() || !parent) continue;
    std::shared_ptr<RenderTexture> picture = Service<Renderer>().CreateScreenPicture("held card");
    if (!picture) continue;
    const Ref<GameObject> shown = AddChild(parent, "Prefabs/HeldCard", "HeldCard");
    shown->GetComponentInChildren<Camera>()->SetDepth(camera->GetDepth());
    const auto image = shown->GetComponentInChildren<RawImage>();
    // Starts at the top edge and runs down by a height of 1, which turns the picture upright.
    if (picture->IsBottomRowFirst()) image->SetUvRect({0, 1, 1, -1});
    image->SetTexture(picture);
    // The move comes after the last other use of the picture; from here the camera draws into it
    // instead of onto the screen.
    camera->SetTarget(std::move(picture));
    _pictures.push_back({camera, shown});
  }
}

// Gives each camera back to the screen and removes what stood in for it. Either may be gone
// already, so each is tested by itself.
void CardAnimationUtil::LetGoOfPictures() {
  for (const Picture& picture : std::exchange(_pictures, {})) {
    if (picture.camera) picture.camera->SetTarget(nullptr);
    if (!picture.shown) continue;
    // Not drawn beside the card in this frame, before it is gone.
    picture.shown->SetActive(false);
    picture.shown->Destroy();
  }
}

}  // namespace meridian
