/*
 * Declares the top screen of the lotteries and the way into it. Callers may name a tab, a lottery
 * code, both or neither; the values travel to the scene in a SceneParam.
 */
#pragma once

#include "core/screen.h"
#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class GachaSceneCommunicator;
class Text;
// A declaration is enough here, because this header handles the type only through shared pointers.
struct Gacha;

namespace gacha {
class GachaTopListView;
class GachaTopTabView;
}  // namespace gacha

/// The lotteries on offer, event and normal, each with its draw buttons.
class GachaTopController : public Component {
 public:
  // Negative, so it cannot be mistaken for the index of a real tab.
  static constexpr int NonSelectTabIndex = -1;

  struct SceneParam {
    int tabIndex = NonSelectTabIndex;
    std::string gachaCd;
  };

  // With no arguments the scene opens without a chosen tab or lottery, as it does when the reveal
  // finds no draw to show.
  static void ChangeScene(int tabIndex = NonSelectTabIndex, std::string gachaCd = {}) {
    EnterScene("GachaScene", SceneParam{tabIndex, std::move(gachaCd)}, {SandTimerOption::Disable});
  }

  static void Describe(Schema<GachaTopController>& schema);

  void OnPressItemBtn(const std::shared_ptr<Gacha>& gacha);
  void OnPressAnnounceBtn();

 private:
  Routine Start() override;
  void OnClickGachaTopTab_Event();
  void OnClickGachaTopTab_Normal();
  void OnClickTab(int index);
  void CreateAnnounce();
  void OpenHelpModal();
  Routine ShowHelp();
  // Both parameters are taken by value, so a coroutine keeps its own copies while it is suspended.
  Routine ShowUnseenDraw(std::shared_ptr<Gacha> gacha, JsonObject draw);

  Ref<GachaSceneCommunicator> _communicator;
  Ref<gacha::GachaTopListView> _eventGachaListView;
  Ref<gacha::GachaTopListView> _normalGachaListView;
  Ref<Text> _gemFreeText;
  Ref<Text> _gemPurchasedText;
  Ref<Text> _goldText;
  Ref<Text> _medalText;
  Ref<GameObject> _emptyEventGachaText;
  Ref<GameObject> _emptyNormalGachaText;
  Ref<gacha::GachaTopTabView> _tab;
  Template _tutorial;
  Template _gachaTopAnnounceTemplate;
  Ref<GameObject> _gachaTopAnnounceNull;
  Ref<GameObject> _gachaTopAnnounce;
  Template _announceEventModal;
  Template _helpModal;
};

}  // namespace meridian
