#pragma once

#include <string>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/templates/schema.h"
#include "platform/tween/tween.h"
#include "scenes/avatar/models/avatar_models.h"
#include "sound/voice.h"

namespace meridian {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace meridian

namespace meridian::avatar {
class AvatarController;
class AvatarDataManager;
class AvatarResourceLoadService;
class PrefabsInstantiateService;
}  // namespace meridian::avatar

namespace meridian::mission {

class Downloader;

/// The gold and gem prices of an avatar.
class CostFrame : public Component {
 public:
  static void Describe(Schema<CostFrame>& schema);
  void SetGoldPrice(std::int64_t price);
  void SetPointPrice(std::int64_t price);

 private:
  Ref<Text> _goldCostValue;
  Ref<Text> _pointCostValue;
};

/// Owned, or worn.
class OwnStateView : public Component {
 public:
  static void Describe(Schema<OwnStateView>& schema);
  void SetOwnState(bool owned, bool wearing);

 private:
  Ref<Text> _state;
};

/// One of the mission's two avatars. Selected, it rises and its button fades; away, it fades out;
/// at rest, it is back in place. Each move cancels the one under way, so a quick second tap
/// never leaves it hidden.
class AvatarView : public Component {
 public:
  static constexpr float TransitionSeconds = 0.4f;
  static constexpr float ResetSeconds = 0.2f;

  static void Describe(Schema<AvatarView>& schema);

  bool IsReady() const { return _isReady; }
  void Setup(const avatar::AvatarItem& avatarItem, bool owned, bool wearing);
  void SetAvatarOwnState(bool owned, bool wearing);
  void Show();
  void Hide();
  void Reset();

 private:
  void Awake() override;
  Routine LoadPicture(std::string code);
  void CancelMoves();

  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _charmValue;
  Ref<CostFrame> _costFrame;
  Ref<OwnStateView> _ownState;
  Ref<Button> _button;
  Ref<CanvasGroup> _buttonGroup;
  Ref<Image> _thumbnail;
  float _moveTargetY = 0;
  Ref<Downloader> _downloader;
  Vec2 _origin{};
  Vec2 _direction{};
  bool _isReady = false;
  std::vector<Tween> _moves;
};

/// The partner's line; a tap plays it again.
class BalloonView : public Component, public IPointerClickHandler {
 public:
  static void Describe(Schema<BalloonView>& schema);
  void SetVoice(Voice voice);
  void PlayVoice() const;
  void OnPointerClick(const PointerEvent&) override { PlayVoice(); }

 private:
  Ref<Text> _serif;
  Option<Voice> _voice;
};

/// What a clear on one side gives, shown while that side is selected.
class ResultInfo : public Component {
 public:
  static constexpr float FadeTime = 0.5f;

  static void Describe(Schema<ResultInfo>& schema);

  bool IsReady() const { return _isReady; }
  virtual void Setup(const std::string& missionCode) = 0;
  void Show();
  void Hide();

 protected:
  void SetReady(bool ready) { _isReady = ready; }

 private:
  Ref<CanvasGroup> _canvasGroup;
  Tween _fade;
  bool _isReady = false;
};

class NormalResultInfo : public ResultInfo {
 public:
  static void Describe(Schema<NormalResultInfo>& schema) { schema.Inherit<ResultInfo>(); }
  void Setup(const std::string&) override { SetReady(true); }
};

/// Shows a picture of the premium bonus story.
class PremiumResultInfo : public ResultInfo {
 public:
  static void Describe(Schema<PremiumResultInfo>& schema);
  void Setup(const std::string& missionCode) override;

 private:
  Routine LoadPicture(std::string missionCode);

  Ref<Image> _image;
  Ref<Downloader> _downloader;
};

}  // namespace meridian::mission
