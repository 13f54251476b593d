// The whole game in a real window, as other processes. docs/benchmarks.md has the goals.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ranges>
#include <span>
#include <thread>

#include "app/allocator.h"
#include "platform/scene/engine.h"
#include "tools/bench/program.h"

namespace meridian::bench {
namespace {

constexpr const char* kSize = "750x1334";
constexpr std::string_view kFirstPicture = "The first picture is shown";
/// Three of the game's seconds.
constexpr int kOpeningFrames = 90;
constexpr int kSceneChanges = 200;

/// A line of the driver's frame log.
struct Frame {
  double GetWhole() const { return own + drawing; }

  std::string scene;
  int sceneAge = 0;
  /// The main thread's processor time outside the drawing step, less the driver's waits for the
  /// server.
  double own = 0;
  double drawing = 0;
  bool hasChanged = false;
  bool isAwaitingPictures = false;
  double megabytes = 0;
  double peakMegabytes = 0;
  double drawingOnThread = 0;
};
using Frames = std::vector<Frame>;

std::istream& operator>>(std::istream& in, Frame& frame) {
  return in >> frame.scene >> frame.sceneAge >> frame.own >> frame.drawing >> frame.hasChanged >>
         frame.isAwaitingPictures >> frame.megabytes >> frame.peakMegabytes >>
         frame.drawingOnThread;
}

/// Emptied, under build/benchmarks, where it is left to be looked into.
std::filesystem::path PrepareOutput(const std::filesystem::path& name) {
  const std::filesystem::path path = Engine::BuildDir() / "benchmarks" / name;
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path.parent_path());
  return path;
}

std::filesystem::path FromProject(const char* path) { return Engine::BuildDir() / ".." / path; }

constexpr const char* kTunables = "GLIBC_TUNABLES";

/// Started directly, a program of the game finds no allocator's setting and starts itself again
/// with it.
Environment StartDirectly() { return {{kTunables, std::nullopt}}; }

/// Started with the setting already made, as `./play` starts the game: once.
Environment StartOnce() {
  const char* tunables = std::getenv(kTunables);
  return {{kTunables, WithAllocatorSettings(tunables ? tunables : "")}};
}

/// The frame log is named after the journey, and `variant` when one journey is played in more
/// than one way.
Frames Record(const char* journey, const Environment& start = {}, std::string_view variant = "") {
  const std::filesystem::path file = FromProject(journey);
  const std::filesystem::path log =
      PrepareOutput(file.stem().concat(variant).replace_extension("frames"));
  Program("meridian-drive", {"--window", "--size", kSize, "--frame-log", log, file}, start)
      .AwaitEnd();
  std::ifstream lines(log);
  return {std::istream_iterator<Frame>(lines), {}};
}

/// 0 when there are none.
double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<size_t>(std::ceil(values.size() * percent / 100)) - 1];
}

double TimeFirstPicture(const std::string& name, std::vector<std::string> arguments,
                        const Environment& start = {}) {
  const auto launched = std::chrono::steady_clock::now();
  Program program(name, std::move(arguments), start);
  program.AwaitLine(kFirstPicture);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched)
      .count();
}

double MeasureBareMegabytes() {
  constexpr std::string_view kPeak = "VmHWM:";
  return std::stod(Program("meridian-bare-window", {}).AwaitLine(kPeak).substr(kPeak.size())) /
         1024;
}

/// The longest that the window kept an old picture while new ones were readied.
double FindLongestWait(const Frames& frames) {
  double longest = 0;
  double wait = 0;
  for (const Frame& frame : frames) {
    wait = frame.isAwaitingPictures ? wait + frame.GetWhole() : 0;
    longest = std::max(longest, wait);
  }
  return longest;
}

void ReportFrames(benchmark::State& state, const Frames& frames) {
  std::vector<double> own, ownOfOpen, wholeOfOpen, drawing, opening, openingOnThread;
  for (const Frame& frame : frames) {
    own.push_back(frame.own);
    if (frame.hasChanged) drawing.push_back(frame.drawing);
    if (frame.sceneAge >= kOpeningFrames) {
      ownOfOpen.push_back(frame.own);
      wholeOfOpen.push_back(frame.GetWhole());
      continue;
    }
    opening.push_back(frame.GetWhole());
    openingOnThread.push_back(frame.own + frame.drawingOnThread);
  }
  state.counters["frames"] = frames.size();
  state.counters["own_p99"] = Percentile(ownOfOpen, 99);
  state.counters["own_p99_all"] = Percentile(own, 99);
  state.counters["drawing_p50"] = Percentile(drawing, 50);
  state.counters["opening_worst"] = Percentile(opening, 100);
  state.counters["opening_thread"] = Percentile(openingOnThread, 100);
  state.counters["open_worst"] = Percentile(wholeOfOpen, 100);
  state.counters["picture_wait"] = FindLongestWait(frames);
}

/// The bare window, the game started directly, which starts itself again, and the game started
/// once, as `./play` starts it. They take turns, so that a busy moment costs each alike. Each
/// launch is a player's first.
void FirstPicture(benchmark::State& state) {
  constexpr int kLaunches = 21;
  const auto launchGame = [](const Environment& start) {
    return TimeFirstPicture("meridian", {"--size", kSize, "--data-dir", PrepareOutput("data")},
                            start);
  };
  std::vector<double> bare, game, once;
  for (int launch = 0; launch < kLaunches; ++launch) {
    bare.push_back(TimeFirstPicture("meridian-bare-window", {}));
    game.push_back(launchGame(StartDirectly()));
    once.push_back(launchGame(StartOnce()));
  }
  const double bareMs = Percentile(bare, 50);
  state.counters["bare_ms"] = bareMs;
  state.counters["game_ms"] = Percentile(game, 50);
  state.counters["once_ms"] = Percentile(once, 50);
  state.counters["ratio"] = Percentile(game, 50) / bareMs;
  state.counters["once_ratio"] = Percentile(once, 50) / bareMs;
}

/// Writes to a file of the benchmarks' folder and syncs it, over and over, until stopped: a disk
/// that another program keeps busy, as a download or a backup would.
std::jthread KeepDiskBusy() {
  return std::jthread([](std::stop_token stop) {
    constexpr size_t kBlock = 1 << 20;
    constexpr int kBlocksPerSync = 8;
    const std::vector<char> block(kBlock, 'x');
    const std::filesystem::path file = PrepareOutput("busy_disk");
    while (!stop.stop_requested()) {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      for (int count = 0; count < kBlocksPerSync && !stop.stop_requested(); ++count) {
        out.write(block.data(), kBlock);
      }
      out.close();
      const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
      fsync(descriptor);
      close(descriptor);
    }
    std::filesystem::remove(file);
  });
}

/// The share of the launches that showed their first picture after `limit` ms.
double ShareOver(const std::vector<double>& times, double limit) {
  return static_cast<double>(std::ranges::count_if(times, [&](double ms) { return ms > limit; })) /
         static_cast<double>(times.size());
}

/// The bare window and the game, started once, each launch on a new data folder, while another
/// thread keeps writing to the disk and syncing it: the game's first picture should wait for no
/// sync of the disk, as the bare window's does not.
void FirstPictureBusyDisk(benchmark::State& state) {
  constexpr int kLaunches = 40;
  constexpr double kLate = 600;
  std::vector<double> bare, once;
  {
    const std::jthread writer = KeepDiskBusy();
    for (int launch = 0; launch < kLaunches; ++launch) {
      bare.push_back(TimeFirstPicture("meridian-bare-window", {}));
      once.push_back(TimeFirstPicture(
          "meridian", {"--size", kSize, "--data-dir", PrepareOutput("data")}, StartOnce()));
    }
  }
  state.counters["bare_ms"] = Percentile(bare, 50);
  state.counters["once_ms"] = Percentile(once, 50);
  state.counters["bare_worst_ms"] = Percentile(bare, 100);
  state.counters["once_worst_ms"] = Percentile(once, 100);
  state.counters["bare_late_share"] = ShareOver(bare, kLate);
  state.counters["once_late_share"] = ShareOver(once, kLate);
}

/// `./play` with nothing to rebuild, against the game's binary alone, taking turns.
void PlayStart(benchmark::State& state) {
  constexpr int kLaunches = 11;
  const std::string play = std::filesystem::canonical(FromProject("play"));
  const auto arguments = [] {
    return std::vector<std::string>{"--size", kSize, "--data-dir", PrepareOutput("data")};
  };
  // The first builds what the benchmarks do not, and readies the system's caches.
  TimeFirstPicture(play, arguments());
  std::vector<double> binary, played;
  for (int launch = 0; launch < kLaunches; ++launch) {
    binary.push_back(TimeFirstPicture("meridian", arguments()));
    played.push_back(TimeFirstPicture(play, arguments()));
  }
  state.counters["binary_ms"] = Percentile(binary, 50);
  state.counters["play_ms"] = Percentile(played, 50);
  state.counters["ratio"] = Percentile(played, 50) / Percentile(binary, 50);
}

void FirstRun(benchmark::State& state) {
  const Frames frames = Record("tests/journeys/first_run.journey");
  const double bare = MeasureBareMegabytes();
  ReportFrames(state, frames);
  state.counters["bare_mb"] = bare;
  state.counters["above_bare_mb"] =
      std::ranges::max(frames, {}, &Frame::peakMegabytes).peakMegabytes - bare;
}

/// The mean memory at the start of a round's scenes.
double MeasureRound(const Frames& changes, size_t start, size_t round) {
  if (start + round > changes.size()) throw std::runtime_error("the journey is too short");
  double sum = 0;
  for (size_t i = start; i < start + round; ++i) sum += changes[i].megabytes;
  return sum / round;
}

/// The slope of the least-squares line through the points.
double FitSlope(const std::vector<std::pair<double, double>>& points) {
  double meanX = 0, meanY = 0;
  for (const auto& [x, y] : points) {
    meanX += x / points.size();
    meanY += y / points.size();
  }
  double covariance = 0, variance = 0;
  for (const auto& [x, y] : points) {
    covariance += (x - meanX) * (y - meanY);
    variance += (x - meanX) * (x - meanX);
  }
  return variance > 0 ? covariance / variance : 0;
}

/// The number of changes in a round: the shortest that the order of the scenes repeats by, from
/// the first arrival at the home on.
size_t FindRound(const Frames& changes, size_t start) {
  for (size_t round = 1; start + 2 * round <= changes.size(); ++round) {
    bool isRepeated = true;
    for (size_t i = start; isRepeated && i + round < changes.size(); ++i) {
      isRepeated = changes[i].scene == changes[i + round].scene;
    }
    if (isRepeated) return round;
  }
  throw std::runtime_error("the journey's scenes do not repeat in rounds");
}

/// Compares the second round, when all has been seen, with the first round at least 200 changes
/// later, and gives the peak of the whole run, which visits the hub, above the bare window's. A
/// single scene's memory swings by a megabyte or two from one visit to the next; a round's mean by
/// less. Each counter's name begins with `variant`, the way the driver was started, if it has one.
void MeasureSceneChanges(benchmark::State& state, const char* journey,
                         const std::string& variant = "", const Environment& start = {}) {
  Frames changes = Record(journey, start, variant.empty() ? "" : "_" + variant);
  const auto counter = [&](const char* name) -> benchmark::Counter& {
    return state.counters[variant.empty() ? name : variant + "_" + name];
  };
  const double peak = std::ranges::max(changes, {}, &Frame::peakMegabytes).peakMegabytes;
  std::erase_if(changes, [](const Frame& frame) { return frame.sceneAge != 0; });
  const auto home = std::ranges::find(changes, "MyPageScene", &Frame::scene);
  if (home == changes.end()) throw std::runtime_error("the journey does not reach the home");
  const size_t first = home - changes.begin();
  const size_t round = FindRound(changes, first);
  const size_t warm = first + round;
  const size_t later = warm + (kSceneChanges + round - 1) / round * round;
  const double before = MeasureRound(changes, warm, round);
  double low = before, high = before;
  for (size_t start = warm; start <= later; start += round) {
    const double mean = MeasureRound(changes, start, round);
    low = std::min(low, mean);
    high = std::max(high, mean);
  }
  // Two rounds' means differ by as much as they swing; the line through every round's mean from
  // the second on shows whether they climb.
  std::vector<std::pair<double, double>> means;
  for (size_t start = warm; start + round <= changes.size(); start += round) {
    means.emplace_back(static_cast<double>(start - warm), MeasureRound(changes, start, round));
  }
  counter("trend_mb") = FitSlope(means) * kSceneChanges;
  const auto [lowest, highest] = std::ranges::minmax(means | std::views::values);
  counter("rounds_spread_mb") = highest - lowest;
  const double bare = MeasureBareMegabytes();
  counter("round_changes") = round;
  counter("above_bare_mb") = peak - bare;
  counter("before_mb") = before;
  counter("growth_mb") = MeasureRound(changes, later, round) - before;
  counter("round_swing_mb") = high - low;
}

/// Started directly and started once, side by side: either way the driver plays with the
/// allocator's setting, so their memory should match.
void SceneChanges(benchmark::State& state) {
  constexpr const char* kJourney = "tools/bench/journeys/scene_changes.journey";
  MeasureSceneChanges(state, kJourney, "", StartDirectly());
  MeasureSceneChanges(state, kJourney, "once", StartOnce());
}

/// Twenty rounds, some 2,400 changes, for the line through their means; about twenty minutes.
void LongSceneChanges(benchmark::State& state) {
  MeasureSceneChanges(state, "tools/bench/journeys/twenty_rounds.journey");
}

void UnchangedScreen(benchmark::State& state) {
  Program driver("meridian-drive",
                 {"--window", "--size", kSize, FromProject("tools/bench/journeys/idle.journey")});
  std::string line = driver.AwaitLine("percent of a core");
  driver.AwaitEnd();
  state.counters["core_percent"] = std::stod(line);
  state.counters["changes"] = std::stod(line.substr(line.find(',') + 1));
}

constexpr std::string_view kRestPercent = "percent of a core";

/// The number that follows `label` in a line, from `from` on; throws when there is none.
double ReadAfter(const std::string& line, std::string_view label, size_t from = 0) {
  const size_t found = line.find(label, from);
  if (found == std::string::npos) {
    throw std::runtime_error("no \"" + std::string(label) + "\" in: " + line);
  }
  return std::stod(line.substr(found + label.size()));
}

/// A sitting, as the driver's `idle` and the bare window print it: the whole process's share of a
/// core, then the main thread's and how often it woke a second, then, but for the bare window,
/// the sound device's thread's.
struct Rest {
  double percent = 0;
  double mainPercent = 0;
  double mainWakes = 0;
  double soundPercent = 0;
  double soundWakes = 0;
};

Rest ReadRest(const std::string& line) {
  constexpr std::string_view kMain = "the main thread ";
  constexpr std::string_view kSound = "the sound's ";
  constexpr std::string_view kWaking = ", waking ";
  Rest rest{.percent = std::stod(line),
            .mainPercent = ReadAfter(line, kMain),
            .mainWakes = ReadAfter(line, kWaking, line.find(kMain))};
  const size_t sound = line.find(kSound);
  if (sound != std::string::npos) {
    rest.soundPercent = ReadAfter(line, kSound);
    rest.soundWakes = ReadAfter(line, kWaking, sound);
  }
  return rest;
}

/// The bare window sitting as long as a screen is sat on.
Rest SitBare() { return ReadRest(Program("meridian-bare-window", {"30"}).AwaitLine(kRestPercent)); }

/// Where a player sits, 30 s each with music: a counter, its scene and the journey that idles
/// there.
struct Sitting {
  const char* counter;
  const char* scene;
  const char* journey;
};
constexpr const char* kRest = "tools/bench/journeys/rest.journey";
constexpr const char* kRestHub = "tools/bench/journeys/rest_hub.journey";
constexpr const char* kRestEvents = "tools/bench/journeys/events_at_rest.journey";
constexpr Sitting kSittings[] = {
    {"title", "TitleScene", kRest},
    {"home", "MyPageScene", kRest},
    {"partner_choice", "ChangePartnerScene", kRest},
    {"chapter_list", "StoryScene", kRest},
    {"story_page", "StoryScene", kRest},
    {"shop", "ShopScene", kRest},
    {"item_shop", "ItemShopScene", kRest},
    {"lottery", "GachaScene", kRest},
    {"present_box", "PresentBoxScene", kRest},
    {"lesson", "MinigameTopScene", kRest},
    {"deck", "DeckOrganizeScene", kRest},
    {"item_box", "ItemBoxScene", kRest},
    {"gem_shop", "GemShopScene", kRest},
    {"friends", "FriendTopScene", kRest},
    {"profile", "MyProfileScene", kRest},
    {"avatar_hub", "AvatarTopScene", kRest},
    {"dress_up", "MyAvatarClothesScene", kRest},
    {"closet", "AvatarClosetScene", kRest},
    {"selling", "AvatarSellScene", kRest},
    {"outfits", "AvatarLoadScene", kRest},
    {"room", "RoomAvatarClothesScene", kRest},
    {"partner_shop", "PartnerAvatarShopScene", kRest},
    {"own_shop", "MyAvatarShopScene", kRest},
    {"collection", "CollectionScene", kRest},
    {"card_gallery", "CollectionCardScene", kRest},
    {"letters", "CollectionLetterScene", kRest},
    {"stills", "CollectionStillScene", kRest},
    {"glossary", "CollectionGlossaryScene", kRest},
    {"movies", "CollectionMovieScene", kRest},
    {"saved_stories", "CollectionSavedStoryScene", kRest},
    {"strategy", "CollectionStrategyScene", kRest},
    {"rankings", "RankingScene", kRest},
    {"other_profile", "FriendProfileScene", kRest},
    {"message_history", "FriendHistoryScene", kRest},
    {"panel_missions", "PanelmissionScene", kRest},
    {"settings", "ConfigHelpScene", kRest},
    {"take_over", "TakeOverSettingScene", kRest},
    {"account_transfer", "TakeOverScene", kRestHub},
    {"account_link", "AccountBindScene", kRestHub},
    {"first_story", "SimpleStoryPlayerScene", kRestHub},
    {"login_bonus_history", "LoginBonusHistoryScene", kRestHub},
    {"private_notice", "PrivateNoticeScene", kRestHub},
    {"news", "NoticeScene", kRestHub},
    {"events", "EventTopScene", kRestHub},
    {"event_page", "BasicWebviewScene", kRestHub},
    {"lottery_items", "GachaItemListScene", kRestHub},
    {"lottery_animation", "GachaAnimationScene", kRestHub},
    {"lottery_result", "GachaResultScene", kRestHub},
    {"lesson_result", "MinigameResultScene", kRestHub},
    {"date", "BonusMinigameTopScene", kRestHub},
    {"date_result", "BonusMinigameResultScene", kRestHub},
    {"lesson_history", "MiniGameHistoryScene", kRestHub},
    {"set_sale", "CombinedsaleScene", kRestHub},
    {"newcomer_sale", "New48saleScene", kRestHub},
    {"present_history", "PresentBoxHistoryScene", kRestHub},
    {"partner_dress_up", "PartnerAvatarClothesScene", kRestHub},
    {"friend_search", "FriendSearchScene", kRestHub},
    {"friend_requests", "FriendApplicateScene", kRestHub},
    {"friend_pending", "FriendApplovalPendingScene", kRestHub},
    {"friend_list", "FriendListScene", kRestHub},
    {"blacklist", "FriendBlacklistScene", kRestHub},
    {"stamps", "BarterstampScene", kRestHub},
    {"stamp_history", "BarterstampHistoryScene", kRestHub},
    {"card_shop", "CardShopScene", kRestHub},
    {"story_sale", "ScenariosaleScene", kRestHub},
    {"mission", "MissionScene", kRestHub},
    {"friendship_items", "FriendshipItemScene", kRestHub},
    {"home", "MyPageScene", kRestEvents},
    {"scenario_top", "EventScenarioEventTopScene", kRestEvents},
    {"scenario_route_choice", "EventScenarioEventChangePartnerScene", kRestEvents},
    {"scenario_my_page", "EventScenarioEventMypageScene", kRestEvents},
    {"scenario_bonus_list", "EventScenarioEventBonusListScene", kRestEvents},
    {"scenario_friends", "EventScenarioEventFriendTopScene", kRestEvents},
    {"scenario_parameter_history", "EventScenarioEventParameterHistoryScene", kRestEvents},
    {"scenario_ranking", "EventScenarioEventRankingScene", kRestEvents},
    {"scenario_profile", "EventScenarioEventFriendProfileScene", kRestEvents},
    {"scenario_friend_pending", "EventScenarioEventFriendApplovalPendingScene", kRestEvents},
    {"scenario_friend_list", "EventScenarioEventFriendListScene", kRestEvents},
    {"scenario_friend_search", "EventScenarioEventFriendSearchScene", kRestEvents},
    {"scenario_friend_requests", "EventScenarioEventFriendApplicateScene", kRestEvents},
    {"scenario_story_list", "EventScenarioEventStoryScene", kRestEvents},
    {"scenario_love_mission", "EventScenarioEventMissionScene", kRestEvents},
    {"scenario_love_items", "EventScenarioEventLoveItemScene", kRestEvents},
    {"scenario_epilogue_shop", "EventScenarioEventEpilogShopScene", kRestEvents},
    {"scenario_lesson", "EventScenarioEventMinigameTopScene", kRestEvents},
    {"scenario_help_friends", "EventScenarioEventMinigameFriendSelectScene", kRestEvents},
    {"scenario_lesson_result", "EventScenarioEventMinigameResultScene", kRestEvents},
    {"scenario_lesson_history", "EventScenarioEventMiniGameHistoryScene", kRestEvents},
    {"scenario_date", "EventScenarioEventBonusMinigameTopScene", kRestEvents},
    {"scenario_date_result", "EventScenarioEventBonusMinigameResultScene", kRestEvents},
    {"collect_partner_choice", "EventCollectEventChangePartnerScene", kRestEvents},
    {"collect_my_page", "EventCollectEventMypageScene", kRestEvents},
    {"collect_history", "EventCollectEventCollectItemHistoryScene", kRestEvents},
    {"collect_ranking", "EventCollectEventRankingScene", kRestEvents},
    {"collect_bonus_list", "EventCollectEventBonusListScene", kRestEvents},
    {"touch_game", "EventCollectEventTouchGameScene", kRestEvents},
    {"vote_my_page", "ElectEventMypageScene", kRestEvents},
    {"vote_rankings", "ElectEventRankingScene", kRestEvents},
};

/// Plays a journey that idles on each of its screens in turn, then the bare window as long. For
/// each sitting: the whole process's share of a core, the main thread's and the sound device's
/// thread's with their wake-ups a second, and the whole's and the main thread's against the bare
/// window's. Goals: a still screen's main thread at most twice the bare window's.
void SitThrough(benchmark::State& state, const char* journey) {
  std::vector<std::pair<std::string, Rest>> rests;
  Program driver("meridian-drive", {"--window", "--size", kSize, FromProject(journey)});
  for (const Sitting& sitting : kSittings) {
    if (sitting.journey != journey) continue;
    const std::string line = driver.AwaitLine(kRestPercent);
    if (line.find(sitting.scene) == std::string::npos)
      throw std::runtime_error(std::string(journey) + " sat in another scene: " + line);
    rests.emplace_back(sitting.counter, ReadRest(line));
  }
  driver.AwaitEnd();
  const Rest bare = SitBare();
  state.counters["bare_percent"] = bare.percent;
  state.counters["bare_main_percent"] = bare.mainPercent;
  state.counters["bare_main_wakes"] = bare.mainWakes;
  for (const auto& [counter, rest] : rests) {
    state.counters[counter + "_percent"] = rest.percent;
    state.counters[counter + "_main_percent"] = rest.mainPercent;
    state.counters[counter + "_main_wakes"] = rest.mainWakes;
    state.counters[counter + "_sound_percent"] = rest.soundPercent;
    state.counters[counter + "_sound_wakes"] = rest.soundWakes;
    state.counters[counter + "_ratio"] = rest.percent / bare.percent;
    state.counters[counter + "_main_ratio"] = rest.mainPercent / bare.mainPercent;
  }
}

/// The screens where a player sits. Goals: the home under 25% of a core, a waiting story page
/// under 15.
void AtRest(benchmark::State& state) { SitThrough(state, kRest); }

/// The hub's further screens where a player sits, as the screens above, each goal as the home's.
void AtRestHub(benchmark::State& state) { SitThrough(state, kRestHub); }

/// The event scenes where a player sits, and the home beside them, as the screens above, each goal
/// as the home's.
void AtRestEvents(benchmark::State& state) { SitThrough(state, kRestEvents); }

/// The home at rest in a window that the player is not using, beside the bare window: in view, out
/// of focus, wholly covered and minimized, then in view again. Goals: out of focus at most a third
/// of in view; covered and minimized as the bare window.
void AtRestWindow(benchmark::State& state) {
  Program driver("meridian-drive", {"--window", "--size", kSize,
                                    FromProject("tools/bench/journeys/rest_window.journey")});
  for (const char* counter : {"in_view", "unfocused", "covered", "minimized", "back"}) {
    const std::string line = driver.AwaitLine(kRestPercent);
    state.counters[std::string(counter) + "_percent"] = std::stod(line);
    const auto rate = line.find(" at ");
    if (rate != std::string::npos) {
      state.counters[std::string(counter) + "_fps"] = std::stod(line.substr(rate + 4));
    }
  }
  driver.AwaitEnd();
  state.counters["bare_percent"] = SitBare().percent;
}

/// Twelve changes of clothes a second apart, then a save that photographs the figure: the changes'
/// own work, and the longest frame once the scene is open, which holds the photograph's.
void DressUp(benchmark::State& state) {
  Frames frames = Record("tools/bench/journeys/dress_up.journey");
  std::erase_if(frames, [](const Frame& frame) {
    return frame.scene != "MyAvatarClothesScene" || frame.sceneAge < kOpeningFrames;
  });
  if (frames.empty()) throw std::runtime_error("the journey does not dress up");
  std::vector<double> own, whole;
  for (const Frame& frame : frames) {
    own.push_back(frame.own);
    whole.push_back(frame.GetWhole());
  }
  state.counters["own_p99"] = Percentile(own, 99);
  state.counters["worst_ms"] = Percentile(whole, 100);
}

/// The touch game at its largest stage, every marker pulsing and each touch bursting: its own work
/// once it is open, and its longest opening frame.
void TouchGame(benchmark::State& state) {
  constexpr char kScene[] = "EventCollectEventTouchGameScene";
  Frames frames = Record("tools/bench/journeys/touch_game.journey");
  std::erase_if(frames, [&](const Frame& frame) { return frame.scene != kScene; });
  if (frames.empty()) throw std::runtime_error("the journey does not open the touch game");
  ReportFrames(state, frames);
}

double DrawingOfChanged(const Frames& frames) {
  std::vector<double> drawing;
  for (const Frame& frame : frames) {
    if (frame.hasChanged) drawing.push_back(frame.drawing);
  }
  return Percentile(drawing, 50);
}

/// The room with both figures and forty things, one of them dragged, against four full-screen
/// blended quads. Goals: own work under 1 ms at p99, drawing at most 1.5 times the quads'.
void Room(benchmark::State& state) {
  Frames room = Record("tools/bench/journeys/room.journey");
  std::erase_if(room, [](const Frame& frame) {
    return frame.scene != "RoomAvatarClothesScene" || frame.sceneAge < kOpeningFrames;
  });
  if (room.empty()) throw std::runtime_error("the journey does not open the room");
  Frames quads = Record("tools/bench/journeys/four_quads.journey");
  if (quads.size() <= static_cast<size_t>(kOpeningFrames)) {
    throw std::runtime_error("the quads were not shown");
  }
  quads.erase(quads.begin(), quads.begin() + kOpeningFrames);
  std::vector<double> own;
  for (const Frame& frame : room) own.push_back(frame.own);
  const double roomDrawing = DrawingOfChanged(room);
  const double quadDrawing = DrawingOfChanged(quads);
  state.counters["own_p99"] = Percentile(own, 99);
  state.counters["drawing_p50"] = roomDrawing;
  state.counters["quads_p50"] = quadDrawing;
  state.counters["times_four_quads"] = quadDrawing > 0 ? roomDrawing / quadDrawing : 0;
}

void ReportScene(benchmark::State& state, const std::string& scene) {
  static const Frames tour = Record("tools/bench/journeys/tour.journey");
  Frames frames = tour;
  std::erase_if(frames, [&](const Frame& frame) { return frame.scene != scene; });
  if (frames.empty()) throw std::runtime_error("tour.journey does not visit it");
  ReportFrames(state, frames);
}

/// The main thread's work in a scene's first three seconds.
double MeasureOpening(const char* journey, const std::string& scene) {
  double sum = 0;
  for (const Frame& frame : Record(journey)) {
    if (frame.scene == scene && frame.sceneAge < kOpeningFrames) sum += frame.GetWhole();
  }
  if (sum == 0) throw std::runtime_error(std::string(journey) + " does not open " + scene);
  return sum;
}

/// A box of a thousand presents against a new player's few. Goal: at most 1.5 times.
void PresentBoxOpening(benchmark::State& state) {
  constexpr char kScene[] = "PresentBoxScene";
  const double few = MeasureOpening("tools/bench/journeys/present_box_few.journey", kScene);
  const double many = MeasureOpening("tools/bench/journeys/present_box_many.journey", kScene);
  state.counters["few_ms"] = few;
  state.counters["thousand_ms"] = many;
  state.counters["ratio"] = many / few;
}

/// The scenario event's lesson: its staging's own work in every frame and its opening, and its
/// result's opening, beside the lesson's own in the same run. Goals: the first run's, 1 ms and
/// 33 ms; the result 33 ms.
void EventMinigame(benchmark::State& state) {
  const Frames frames = Record("tools/bench/journeys/event_minigame.journey");
  const auto report = [&](const std::string& counter, const std::string& scene) {
    std::vector<double> own, opening, openingOnThread;
    for (const Frame& frame : frames) {
      if (frame.scene != scene) continue;
      own.push_back(frame.own);
      if (frame.sceneAge >= kOpeningFrames) continue;
      opening.push_back(frame.GetWhole());
      openingOnThread.push_back(frame.own + frame.drawingOnThread);
    }
    if (own.empty()) throw std::runtime_error("the journey does not open " + scene);
    state.counters[counter + "_own_p99"] = Percentile(own, 99);
    state.counters[counter + "_opening_worst"] = Percentile(opening, 100);
    state.counters[counter + "_opening_thread"] = Percentile(openingOnThread, 100);
  };
  report("effect", "EventScenarioEventMinigameEffectScene");
  report("result", "EventScenarioEventMinigameResultScene");
  report("lesson_effect", "MinigameEffectScene");
  report("lesson_result", "MinigameResultScene");
}

/// The scenario event's route: its story list with every chapter open and the reading of a ticket
/// over it, one visit of the story scene, then the completion, the scene's next visit. Goals: the
/// first run's, 1 ms and 33 ms.
void EventStory(benchmark::State& state) {
  constexpr char kScene[] = "EventScenarioEventStoryScene";
  const Frames frames = Record("tools/bench/journeys/event_story.journey");
  std::vector<Frames> visits;
  for (const Frame& frame : frames) {
    if (frame.scene != kScene) continue;
    if (visits.empty() || frame.sceneAge < visits.back().back().sceneAge) visits.emplace_back();
    visits.back().push_back(frame);
  }
  if (visits.size() < 2)
    throw std::runtime_error("the journey does not read a ticket of the route");
  const auto report = [&](const std::string& counter, const Frames& visit) {
    std::vector<double> own, opening, openingOnThread;
    for (const Frame& frame : visit) {
      own.push_back(frame.own);
      if (frame.sceneAge >= kOpeningFrames) continue;
      opening.push_back(frame.GetWhole());
      openingOnThread.push_back(frame.own + frame.drawingOnThread);
    }
    state.counters[counter + "_own_p99"] = Percentile(own, 99);
    state.counters[counter + "_opening_worst"] = Percentile(opening, 100);
    state.counters[counter + "_opening_thread"] = Percentile(openingOnThread, 100);
  };
  report("list_and_reading", visits[0]);
  report("completion", visits[1]);
}

void Register(const std::string& name, std::function<void(benchmark::State&)> measure) {
  const auto run = [measure](benchmark::State& state) {
    try {
      for (auto _ : state) measure(state);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(("Game/" + name).c_str(), run)
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
}

std::set<std::string> ListScenes() {
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& file :
       std::filesystem::directory_iterator(Engine::BuildDir() / "assets/Scenes", ignored)) {
    names.insert(file.path().stem());
  }
  return names;
}

[[maybe_unused]] const bool kIsRegistered = [] {
  Register("FirstPicture", FirstPicture);
  Register("FirstPictureBusyDisk", FirstPictureBusyDisk);
  Register("PlayStart", PlayStart);
  Register("UnchangedScreen", UnchangedScreen);
  Register("AtRest", AtRest);
  Register("AtRestHub", AtRestHub);
  Register("AtRestEvents", AtRestEvents);
  Register("AtRestWindow", AtRestWindow);
  Register("FirstRun", FirstRun);
  Register("SceneChanges", SceneChanges);
  Register("LongSceneChanges", LongSceneChanges);
  Register("DressUp", DressUp);
  Register("TouchGame", TouchGame);
  Register("EventStory", EventStory);
  Register("Room", Room);
  Register("PresentBoxOpening", PresentBoxOpening);
  Register("EventMinigame", EventMinigame);
  for (const std::string& scene : ListScenes()) {
    Register("Scene/" + scene, [scene](benchmark::State& state) { ReportScene(state, scene); });
  }
  return true;
}();

}  // namespace
}  // namespace meridian::bench
