#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/common/ranking/ranking_pager.h"
#include "events/common/ranking/ranking_param.h"
#include "foundation/option.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;
class PackageDataRequest;
class Text;

namespace events {

class EventScene;
struct EventRecord;

/// What one reply of an event's ranking shows.
struct RankingScreenPage {
  /// The player's own score and place, as shown.
  std::string score;
  std::string rank;
  std::vector<RankingPagerRow> rows;
  std::vector<RankingPagerRow> borders;
  /// The server's time of the reply.
  int64_t timestamp = 0;
};

/// An event's players by one score, a hundred a page through the kit's pager, with her own place
/// and score above and the reward borders behind a button; a player's picture opens her profile.
/// Inside the event it stands in the event's header, from a banner in the usual one. Each kind
/// says which event it shows, what it asks and how a reply reads.
class EventRankingScreen : public Component {
 public:
  static void Describe(Schema<EventRankingScreen>& schema);

  void ToFriendProfileScene(const std::string& friendSearchCode);

 protected:
  struct Config {
    /// The header's title inside the event, and from a banner after the event.
    const char* title;
    const char* endTitle;
    /// The words over the list when the event has none of its own.
    const char* notice;
    /// The event's my page, where the header's back button leads inside the event.
    void (*mypage)();
    /// Opens this ranking again; a profile comes back through it.
    void (*reopen)(RankingParam param);
  };

  explicit EventRankingScreen(Config config) : _config(config) {}

  /// Finds the kind's running event, once its frame is done, and keeps it; null for none.
  virtual std::shared_ptr<const EventRecord> FindEvent() = 0;
  /// The kind's pictures, of which the screen's pattern comes.
  virtual const PackageDataRequest& Package() const = 0;
  /// Asks for the player's status and the ranking; nothing when no reply came.
  virtual Task<Option<RankingScreenPage>> Ask() = 0;
  /// The event's own words over the list; "" for none.
  virtual std::string EventNotice() const = 0;
  /// Another player's profile, which comes back through `back`: by default the hub's.
  virtual void OpenProfile(const std::string& friendSearchCode, std::function<void()> back) const;

  /// The time of the last reply.
  int64_t Timestamp() const { return _timestamp; }

 private:
  Routine Start() override;
  /// Opens this ranking again, on the page shown now.
  std::function<void()> BackHere() const;

  Config _config;
  Ref<EventScene> _eventComponent;
  Ref<EventRankingPager> _pager;
  Ref<Text> _myRankText;
  Ref<Text> _eventParameterText;
  Ref<Text> _rankingListViewText;
  Ref<Image> backgroundPatternImage;

  RankingParam _param;
  int64_t _timestamp = 0;
};

}  // namespace events
}  // namespace meridian
