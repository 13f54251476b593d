/*
 * Runs a line of text as a command on the world or on the HTTP front. RunControl passes one Words
 * cursor down to the handlers, and the order in which they take words from it is the grammar of
 * each control. Player controls edit or make a player in the database; server controls act at once
 * where a table names the verb, and otherwise become a planned fault. Whatever the handlers leave
 * unread is an error.
 */
#include "server/core/testing/controls.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "server/core/http_front.h"
#include "server/core/prepared_player.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

using Kind = Fault::Kind;

/// The unread rest of a control line.
class Words {
 public:
  explicit Words(std::string_view line) : _stream(std::string(line)) {}

  // Skips white space first, so trailing blanks count as the end.
  bool IsAtEnd() { return (_stream >> std::ws).eof(); }

  /// A word, or a text in double quotes.
  std::string Take(std::string_view what) {
    if (IsAtEnd()) throw std::runtime_error(fmt::format("the control lacks {}", what));
    std::string word;
    _stream >> std::quoted(word);
    return word;
  }

  // Consumes the next word only when it is the wanted one, which is how optional words are read.
  bool TakeIf(std::string_view wanted) {
    if (IsAtEnd()) return false;
    const auto position = _stream.tellg();
    if (Take(wanted) == wanted) return true;
    // Seeking back also clears the end-of-stream flag that reading the last word sets, so that
    // word can still be taken by the next call.
    _stream.seekg(position);
    return false;
  }

  // Takes everything up to the end, spaces and line breaks included, so a JSON value can only be
  // the last part of a control.
  Json TakeJson() {
    std::string rest;
    std::getline(_stream, rest, '\0');
    return Json::Parse(rest);
  }

 private:
  std::istringstream _stream;
};

// The length decides the kind: "503" becomes the HTTP status 503 as a number, while "0012" stays a
// text, which keeps its leading zeros.
void ReadFailure(Fault& fault, const std::string& code) {
  const bool isNumber = code.find_first_not_of("0123456789") == std::string::npos;
  if (!isNumber || code.size() < 3 || code.size() > 4) {
    throw std::runtime_error("'fail' takes a four-digit status code or an HTTP status");
  }
  const bool isHttp = code.size() == 3;
  fault.kind = isHttp ? Kind::HttpStatus : Kind::Refuse;
  fault.value = isHttp ? Json(std::stoi(code)) : Json(code);
}

Fault ReadFault(const std::string& verb, Words& words) {
  // Three verbs share Replace and differ only in the value set below: "empty" gives an empty
  // object, "mistype" a text, and "reply" the JSON from the line.
  static const std::map<std::string, Kind> kKinds = {
      {"fail", Kind::Refuse},   {"drop", Kind::Drop},         {"garble", Kind::Garble},
      {"delay", Kind::Delay},   {"hold", Kind::Hold},         {"unsuccessful", Kind::Unsuccessful},
      {"omit", Kind::Omit},     {"empty", Kind::Replace},     {"mistype", Kind::Replace},
      {"reply", Kind::Replace}, {"scramble", Kind::Scramble}, {"lose", Kind::Lose},
      {"ends", Kind::EndEvent},
  };
  if (!kKinds.contains(verb)) throw std::runtime_error("unknown server control " + verb);
  Fault fault{kKinds.at(verb), words.Take("an action or a path")};
  if (verb == "fail") ReadFailure(fault, words.Take("a code"));
  // Seconds may have a fraction: "1.5" becomes 1500 milliseconds.
  if (verb == "delay") fault.value = std::llround(std::stod(words.Take("seconds")) * 1000);
  if (verb == "empty") fault.value = JsonObject();
  if (verb == "mistype") fault.value = "neither an object nor a list";
  if (verb == "reply") fault.value = words.TakeJson();
  if (verb == "ends") fault.value = words.Take("an event's code");
  return fault;
}

void SetMaintenance(World& world, Words& words) {
  Announcements& news = world.announcements;
  // On is the default, so "maintenance", "maintenance on" and "maintenance on TITLE MESSAGE" all
  // start it. Texts left out are emptied, so that none remain from an earlier control.
  news.isInMaintenance = !words.TakeIf("off");
  words.TakeIf("on");
  const bool hasTexts = !words.IsAtEnd();
  news.maintenanceTitle = hasTexts ? words.Take("a title") : "";
  news.maintenanceMessage = hasTexts ? words.Take("a message") : "";
}

/// Unix seconds, or a local time like 2031-04-01T09:30.
int64_t ParseTime(const std::string& text) {
  // -1 leaves it to mktime to find out whether daylight saving time applies at that date.
  std::tm local{.tm_isdst = -1};
  std::istringstream stream(text);
  // Without a hyphen the text cannot be a date, so it is read as seconds. A malformed number
  // throws std::invalid_argument, which RunControl turns into its own error.
  if (text.find('-') == std::string::npos) return std::stoll(text);
  if (stream >> std::get_time(&local, "%Y-%m-%dT%H:%M")) return std::mktime(&local);
  throw std::runtime_error(text + " is no time like 2031-04-01T09:30");
}

void MoveClock(World& world, Words& words) {
  if (words.TakeIf("advance")) {
    world.clock.advance += ParseDuration(words.Take("a duration"));
  } else {
    words.TakeIf("set");
    // Kept as an offset from the system time: with the system at 1000 and a wanted time of 5000,
    // the shift is 4000. An earlier advance is dropped, as it would be added on top of the time
    // that was asked for.
    world.clock.shift = ParseTime(words.Take("a time")) - world.clock.GetSystemTime();
    world.clock.advance = 0;
    world.ReloadContent();
  }
  world.SaveClock();
}

// A name alone, or with "on", sets the switch; "off" removes it from the set.
void SetSwitch(World& world, Words& words) {
  const std::string name = words.Take("a name");
  words.TakeIf("on");
  if (words.TakeIf("off")) {
    world.switches.erase(name);
  } else {
    world.switches.insert(name);
  }
}

/// "end event CODE" or "end fever CODE": the event, or its fevers, end now.
void EndEarly(World& world, Words& words) {
  const std::string kind = words.Take("event or fever");
  if (kind != "event" && kind != "fever") throw std::runtime_error("'end' takes event or fever");
  world.EndNow(kind, words.Take("an event's code"));
}

// Also lets go the replies that are stalled already, which "release" does without touching the
// planned faults.
void Clear(World& world, Words&) {
  world.plannedFaults.clear();
  world.holds.ReleaseAll();
}

// The revision goes up first, so that the content is reloaded with the new number in place.
void PublishMasters(World& world, Words&) {
  ++world.announcements.masterRevision;
  world.ReloadContent();
}

void PublishResources(World& world, Words&) {
  ++world.announcements.resourceRevision;
  world.ReloadContent();
}

/// "record-states FILE": from now on, the players' state after each batch and control.
void RecordStates(World& world, Words& words) {
  world.stateRecord = words.Take("a file");
  // RunControl ends with RecordStates, which thus starts the new file with no states remembered
  // from before.
  world.lastRecordedStates.clear();
}

void ControlServer(World& world, Words& words) {
  static const std::map<std::string, void (*)(World&, Words&)> kControls = {
      {"clear", Clear},
      {"release", [](World& world, Words&) { world.holds.ReleaseAll(); }},
      {"maintenance", SetMaintenance},
      {"new-version", [](World& world, Words&) { world.announcements.appVersion = "99.0.0"; }},
      {"reload", [](World& world, Words&) { world.ReloadContent(); }},
      {"new-masters", PublishMasters},
      {"new-resources", PublishResources},
      {"review", [](World& world, Words&) { world.announcements.asksForReview = true; }},
      {"clock", MoveClock},
      {"switch", SetSwitch},
      {"end", EndEarly},
      {"record-states", RecordStates},
  };
  // The optional words come in a fixed order before the verb: "after 2 always drop *" lets two
  // matching requests pass and then breaks every later one.
  const int sparedCount = words.TakeIf("after") ? std::stoi(words.Take("a count")) : 0;
  const bool isLasting = words.TakeIf("always");
  const std::string verb = words.Take("a verb");
  if (kControls.contains(verb)) return kControls.at(verb)(world, words);
  Fault fault = ReadFault(verb, words);
  fault.isLasting = isLasting;
  fault.sparedCount = sparedCount;
  // Added at the end, as TakeFaults searches from the front and so uses the oldest first.
  world.plannedFaults.push_back(std::move(fault));
}

Player CreatePreparedPlayer(World& world, const std::string& name) {
  Player player = world.database.CreatePlayer(kUnclaimedDevice);
  Call call(world, {}, player);
  Prepare(name, call);
  return player;
}

// Where the database has no player yet, one is prepared first, so that "player set KEY JSON" works
// on new data too.
Player EditLatestPlayer(World& world, Words& words) {
  auto player = world.database.LoadLatestPlayer();
  if (!player) player = CreatePreparedPlayer(world, kNewPlayer);
  const std::string key = words.Take("a key");
  player->Set(key, words.TakeJson());
  return *player;
}

// "set" edits the latest player; any other word is the name of a prepared player to make. Making
// and saving share one transaction.
void ControlPlayer(World& world, Words& words) {
  world.database.InTransaction([&] {
    world.database.SavePlayer(words.TakeIf("set")
                                  ? EditLatestPlayer(world, words)
                                  : CreatePreparedPlayer(world, words.Take("a name")));
  });
}

void BringUp(HttpFront& front) {
  if (front.IsRunning()) return;
  // Binds the port that the front had before, so that clients find the server again at the same
  // place.
  if (!front.Bind(front.GetPort())) throw std::runtime_error("the server's port was taken");
  front.Start();
}

}  // namespace

void RunControl(World& world, HttpFront& front, std::string_view line) {
  Words words(line);
  words.TakeIf("server");
  // These wait for the server's threads, which may need the lock.
  if (words.TakeIf("down")) return front.Stop();
  if (words.TakeIf("up")) return BringUp(front);

  // Held through the whole control, so that requests which take this lock see the world before or
  // after it, not half changed.
  const std::lock_guard lock(world.mutex);
  world.RequireDatabase();
  try {
    (words.TakeIf("player") ? ControlPlayer : ControlServer)(world, words);
  } catch (const std::invalid_argument&) {
    // The number parsers throw a logic error, but callers are promised std::runtime_error; the
    // whole line is quoted to show where the number stood.
    throw std::runtime_error(fmt::format("a number is malformed in '{}'", line));
  }
  // Each handler reads just the words it knows, so a surplus one shows only here, once the control
  // has taken effect.
  if (!words.IsAtEnd()) throw std::runtime_error("unexpected word " + words.Take("a word"));
  world.RecordStates();
}

}  // namespace meridian::server
