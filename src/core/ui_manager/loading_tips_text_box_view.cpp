/*
 * Shows a tip's text and the figures that go with a character code. SetChara only stores the code
 * and hides the figures; Update looks the pictures up once the box has reached full alpha, then
 * empties the code so that this happens once for each code.
 */
#include "core/ui_manager/loading_tips_text_box_view.h"

#include "core/const.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(LoadingTipsFigureView);
MERIDIAN_COMPONENT(LoadingTipsTextBoxView);

void LoadingTipsFigureView::Describe(Schema<LoadingTipsFigureView>& schema) {
  schema.Field("_image", &LoadingTipsFigureView::_image);
  schema.Field("_spritePrefix", &LoadingTipsFigureView::_spritePrefix);
}

bool LoadingTipsFigureView::SetChara(const std::string& code) {
  // The code is appended to the prefix, so "face_" and "07" would look for "face_07". Without such
  // a sprite the figure hides itself and reports false.
  const Sprite sprite = Sprite::Find(_spritePrefix + code);
  _image->SetSprite(sprite);
  Object().SetActive(static_cast<bool>(sprite));
  return static_cast<bool>(sprite);
}

void LoadingTipsTextBoxView::Describe(Schema<LoadingTipsTextBoxView>& schema) {
  using Self = LoadingTipsTextBoxView;
  schema.Field("_loadingTipsCharaView", &Self::_loadingTipsCharaView);
  schema.Field("_loadingTipsPetView", &Self::_loadingTipsPetView);
  schema.Field("_loadingTipsChara02View", &Self::_loadingTipsChara02View);
  schema.Field("_loadingTipsCharaHand", &Self::_loadingTipsCharaHand);
  schema.Field("_tipsText", &Self::_tipsText);
  schema.Field("_canvasGroup", &Self::_canvasGroup);
}

void LoadingTipsTextBoxView::Awake() { SetChara(Const::StrNoSelectCharaCode2); }

void LoadingTipsTextBoxView::SetChara(std::string code) {
  _charaCode = std::move(code);
  _loadingTipsCharaView->HideChara();
  _loadingTipsPetView->HideChara();
  _loadingTipsChara02View->SetActive(false);
  _loadingTipsCharaHand->SetActive(false);
}

void LoadingTipsTextBoxView::Update() {
  // An empty code means that nothing is pending.
  if (GetAlpha() < 1 || _charaCode.empty()) return;
  const bool found = _loadingTipsCharaView->SetChara(_charaCode);
  _loadingTipsPetView->SetChara(_charaCode);
  _loadingTipsChara02View->SetActive(!found);
  _loadingTipsCharaHand->SetActive(found);
  // Until this is emptied, CanRest stays false while the box is fully visible.
  _charaCode.clear();
}

void LoadingTipsTextBoxView::SetText(std::string text) { _tipsText->SetText(std::move(text)); }

void LoadingTipsTextBoxView::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

float LoadingTipsTextBoxView::GetAlpha() const { return _canvasGroup->GetAlpha(); }

}  // namespace meridian
