#pragma once

#include <string>
#include <string_view>

#include "foundation/json/json.h"

// The chapter master. Every `Create` is all or nothing.
namespace meridian::story {

/// Route a is the beloved route, route b the loving route.
struct RouteType {
  static constexpr char A[] = "a";
  static constexpr char B[] = "b";

  static bool IsCommon(std::string_view route) { return route.empty(); }
  static bool IsRouteA(std::string_view route) { return route == A; }
  static bool IsRouteB(std::string_view route) { return route == B; }
};

namespace chapters {

/// What is heard with the chapter's preview.
struct Voice {
  static Option<Voice> Create(const JsonObject& record);

  std::string sheet;
  std::string voice_cd;
};

struct Mission {
  static Option<Mission> Create(const JsonObject& record);

  bool IsVisible() const { return visible != 0; }
  bool EqualsTo(std::string_view code) const { return IsVisible() && mission_cd == code; }

  int visible = 0;
  std::string type;
  std::string mission_cd;
};

struct Letter {
  static Option<Letter> Create(const JsonObject& record);

  bool IsVisible() const { return visible != 0; }

  int visible = 0;
  /// In love points.
  int need_param = 0;
  std::string letter_cd;
};

struct Cost {
  struct Qt {
    std::int64_t RequiredPoint() const { return std::int64_t{count} * point; }

    int count = 0;
    /// The price in gems.
    int point = 0;
  };

  static Option<Cost> Create(const JsonObject& record);

  Qt ticket;
  Qt key;
};

struct PointOfView {
  static Option<PointOfView> Create(const JsonObject& record);

  bool IsVisible() const { return visible != 0; }
  bool IsLocked(int clearCount) const { return clearCount < need_count; }

  int visible = 0;
  /// How often the story must have been cleared.
  int need_count = 0;
  int open_ticket_num = 0;
};

/// The chapter's point-of-view or premium story.
struct OtherStory {
  static Option<OtherStory> Create(const JsonObject& record);

  bool IsVisible() const { return !chapter_cd.empty(); }

  std::string chapter_cd;
  std::string ticket_cd;
};

}  // namespace chapters

struct StoryChapter {
  static Option<StoryChapter> Create(const JsonObject& record);

  bool HasPremiumStory() const { return !pov.IsVisible() && sub.IsVisible(); }

  int story_num = 0;
  std::string main_chapter_cd;
  std::string chara_cd;
  std::string title;
  std::string preview;
  std::string route_type;
  chapters::Voice voice;
  chapters::Mission mission;
  chapters::Letter letter;
  chapters::Cost need;
  chapters::PointOfView pov;
  chapters::OtherStory sub;
};

}  // namespace meridian::story
