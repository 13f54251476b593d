#pragma once

#include <memory>

#include "scenes/gacha/lottery/gacha_models.h"
#include "ui/views/tab_view.h"

namespace meridian {

class CanvasGroup;
class GachaDrawButtons;
class GachaTopController;
class Image;
class Text;

namespace gacha {

/// One gacha: its banner, period, count-rarity message and buttons.
class GachaTopCell : public Component {
 public:
  static void Describe(Schema<GachaTopCell>& schema);

  void UpdateContent(std::shared_ptr<Gacha> gacha, const UserStatus& status);
  const std::string& GachaCode() const { return _gacha->Code; }

 private:
  void OnPressItemBtn();
  void OnPressAnnounceBtn();

  Ref<Image> _image;
  Ref<Text> _timeText;
  Ref<GachaDrawButtons> _drawButtons;
  Ref<GameObject> _itemButton;
  Ref<GameObject> _announceButton;
  Ref<GameObject> _countRarityObj;
  Ref<Text> _countRarityText;
  Ref<GachaTopController> _controller;
  std::shared_ptr<Gacha> _gacha;
};

/// The gachas of one tab, in their order.
class GachaTopListView : public Component {
 public:
  static void Describe(Schema<GachaTopListView>& schema);

  void Add(std::shared_ptr<Gacha> gacha) { _listDataSorce.push_back(std::move(gacha)); }
  int ListCount() const { return static_cast<int>(_listDataSorce.size()); }
  void UpdateContents(const UserStatus& status);
  /// Scrolls to the gacha's cell; a code of no cell changes nothing.
  void SetContentPosition(const std::string& gachaCd);

 private:
  std::vector<std::shared_ptr<Gacha>> _listDataSorce;
  std::vector<Ref<GachaTopCell>> _listCell;
  Ref<GameObject> _content;
  Ref<GameObject> _cell;
  Ref<GameObject> _spacer;
};

/// The event tab (0) and the normal tab (1). The chosen one is drawn over the other.
class GachaTopTabView : public TabBarBase {
 public:
  static void Describe(Schema<GachaTopTabView>& schema);

  void SwitchTab(int index) { OnSelectTab(index); }
  Callback<int> onSwitch;

 private:
  void OnClickTab(int index) override;

  std::vector<Ref<GameObject>> _pages;
};

/// Tells for a few seconds that a tab holds more gachas further down.
class GachaTopAnnounce : public Component {
 public:
  static constexpr float DISP_SEC = 3.0f;
  static constexpr float FADE_SEC = 0.3f;
  enum class State { Disp = 0, Fade = 1 };

  static void Describe(Schema<GachaTopAnnounce>& schema);

 private:
  void Update() override;

  Ref<CanvasGroup> _group;
  float _sec = DISP_SEC;
  State _state = State::Disp;
};

}  // namespace gacha
}  // namespace meridian
