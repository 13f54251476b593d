#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/common/ranking/ranking_pager.h"
#include "events/common/ranking/ranking_param.h"

namespace meridian {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
namespace events {
class EventScene;
}  // namespace events
}  // namespace meridian

namespace meridian::elect_event {

/// Which of the ranking screen's panels shows, from its panel and character.
enum class PanelDetailType { Error, TotalRanking, RouteRanking, RouteSelect };
PanelDetailType DetailOf(events::RankingParam::PanelType panelType, const std::string& charaCode);

/// The word over the keepers of a ranking's select panel, shared by the scenario event's ranking
/// per keeper: each showing stays `DISP_SEC`, fades out over `FADE_SEC` and hides its object.
class ElectEventRankingRouteSelectAnnounce : public Component {
 public:
  static constexpr float DISP_SEC = 3.0f;
  static constexpr float FADE_SEC = 0.3f;

  /// From the start, whether it was showing or not.
  void Show();
  void Hide();

 private:
  enum class State { Disp, Fade };

  void Update() override;

  Ref<CanvasGroup> _canvasGroup;
  float _sec = 0;
  State _state = State::Disp;
};

/// Which of a vote ranking's objects show on a panel. `condition` is one of "Always", "Depth0"
/// (the total ranking and the keepers), "Ranking" (either ranking), "TotalRanking",
/// "RouteRanking", "RouteSelect" or "FromEventInside"; anything else never shows.
bool IsSceneItemVisible(std::string_view condition, events::RankingParam::PanelType panelType,
                        const std::string& characterCode, bool isFromEventInside);

/// Put on an object of a vote ranking whose visibility follows the panel.
class ElectEventRankingSceneItem : public Component {
 public:
  static void Describe(Schema<ElectEventRankingSceneItem>& schema);
  void SetCondition(events::RankingParam::PanelType panelType, const std::string& characterCode,
                    bool isFromEventInside);

 private:
  std::string _visibleCondition;
};

/// A vote's rankings, a hundred rows a page through the events' pager: every voter, the keepers
/// to pick one from, and the voters of one keeper. Each entry into a ranking asks for it again.
/// The elect event and a scenario event that holds a vote each say which event it shows, how it
/// knows its keepers, what it asks and how the replies read.
class ElectRankingScreen : public Component {
 public:
  using SceneParam = events::RankingParam;
  using PanelType = SceneParam::PanelType;

  static void Describe(Schema<ElectRankingScreen>& schema);

  void OnClickRankingTypeToggleButton(PanelType panelType);
  void OnClickTotalButton() { OnClickRankingTypeToggleButton(PanelType::Ranking); }
  void OnClickRouteSelectButton() { OnClickRankingTypeToggleButton(PanelType::RouteSelect); }
  /// A keeper's cell, by the code that the screen knows him by.
  void OnClickRoute(std::string code);
  void ToFriendProfileScene(const std::string& friendSearchCode);

 protected:
  struct Config {
    /// The header's title over one keeper's ranking.
    const char* routeTitle;
    /// The event's my page, where the header's back button leads inside the event.
    void (*mypage)();
    /// Opens this ranking again; a profile comes back through it.
    void (*reopen)(SceneParam param);
    /// Opened from a banner, the words over the list are hidden.
    bool hidesNoticeOutside;
  };

  /// A keeper as the vote knows him, and his character.
  struct Keeper {
    std::string voteCharaCode;
    std::string charaCode;
  };

  explicit ElectRankingScreen(Config config) : _config(config) {}

  /// Once the frame is done: finds the event, asks what the screen needs before its first panel
  /// and words the list; false when the screen goes no further (the title or a notice leads on).
  virtual Task<bool> Open() = 0;
  virtual events::EventScene& Frame() const = 0;
  /// The keeper whom the screen knows by `code`; an empty vote character for none.
  virtual Keeper FindKeeper(const std::string& code) const = 0;
  /// Asks for what the panel shows, a ranking with `voteCharaCode` that keeper's, and reads the
  /// reply; false when none came.
  virtual Task<bool> Ask(PanelType panelType, const std::string& voteCharaCode) = 0;
  /// The rows and the border rows of the ranking just read.
  virtual void ReadRanking(const std::string& voteCharaCode,
                           std::vector<events::RankingPagerRow>& rows,
                           std::vector<events::RankingPagerRow>& borders) = 0;
  /// The player's own score and place over that ranking.
  virtual void ShowScore(const std::string& voteCharaCode) = 0;
  /// Fills the keepers' panel.
  virtual void ApplyRouteSelect() = 0;
  /// Loads a picture of the event's package.
  virtual void LoadPicture(const std::string& path, Callback<Sprite> loaded) = 0;
  /// Another player's profile, which comes back through `back`: by default the hub's.
  virtual void OpenProfile(const std::string& friendSearchCode, std::function<void()> back) const;

  bool IsFromEventInside() const { return _param.headerType == SceneParam::HeaderType::Event; }
  Text& Notice() const { return *_rankingListViewText; }

 private:
  Routine Start() override;
  void StartChangePanel(PanelType panelType, std::string code);
  Routine ChangePanel(PanelType panelType, std::string code, int page);
  void ApplyHeader(bool isRouteRanking);

  Config _config;
  Ref<events::EventRankingPager> _pager;
  Ref<Button> _totalButton;
  Ref<Button> _routeSelectButton;
  /// The band of a keeper's ranking, with his picture behind his name.
  Ref<Image> _characterRankingBackground;
  Ref<Text> _routeTitleText;
  Ref<ElectEventRankingRouteSelectAnnounce> _announce;
  Ref<Text> _rankingListViewText;

  SceneParam _param;
  bool _isOpen = false;
  bool _isChanging = false;
};

}  // namespace meridian::elect_event
