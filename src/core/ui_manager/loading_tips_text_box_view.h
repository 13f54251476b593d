#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {

class CanvasGroup;
class Image;
class Text;

/// A picture that differs for each of the twelve keepers: `_spritePrefix` followed by the code.
class LoadingTipsFigureView : public Component {
 public:
  static void Describe(Schema<LoadingTipsFigureView>& schema);

  /// False, and hidden, for a code that is no keeper's.
  bool SetChara(const std::string& code);
  void HideChara() { Object().SetActive(false); }

 private:
  Ref<Image> _image;
  std::string _spritePrefix;
};

using LoadingTipsCharaView = LoadingTipsFigureView;
using LoadingTipsPetView = LoadingTipsFigureView;

/// The tip on the cover. Its figures appear only once the box is fully visible.
class LoadingTipsTextBoxView : public Component {
 public:
  static void Describe(Schema<LoadingTipsTextBoxView>& schema);

  void SetChara(std::string code);
  void SetText(std::string text);
  void SetAlpha(float alpha);
  float GetAlpha() const;

 private:
  void Awake() override;
  void Update() override;
  /// Its figure waits for the box to be shown whole, which changes the picture.
  bool CanRest() override { return _charaCode.empty() || GetAlpha() < 1; }

  Ref<LoadingTipsCharaView> _loadingTipsCharaView;
  Ref<LoadingTipsPetView> _loadingTipsPetView;
  /// Stands in for a character who has no picture.
  Ref<GameObject> _loadingTipsChara02View;
  Ref<GameObject> _loadingTipsCharaHand;
  Ref<Text> _tipsText;
  Ref<CanvasGroup> _canvasGroup;
  std::string _charaCode;
};

}  // namespace meridian
