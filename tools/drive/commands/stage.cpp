// Lines that put single things on the story's stage, with no story (docs/stage.md).

#include <map>

#include "platform/scene/world.h"
#include "story/driver/commands/select_commands.h"
#include "story/driver/commands/text_commands.h"
#include "story/driver/commands/wait_commands.h"
#include "story/driver/stage/effects/color_effects.h"
#include "tools/drive/command.h"
#include "tools/drive/rehearsal.h"

namespace meridian::drive {
namespace {

using namespace story;

// The layers painted here are the ones that ClearLooks resets. A layer added to one list must be
// added to the other, or "plain" would leave it toned.
void Tone(Rehearsal& stage, Color dark, Color light) {
  for (const char* layer : {"screen", "bg"}) {
    stage.AddEffect<MonochromeEffect>(layer, dark, light, 0);
  }
}

// Undoes Tone by giving the same two layers a monochrome effect without colours, and hides the
// filter layer that "darkness" and "whiteness" draw on. The cut-in is cleared too, though no look
// in the table below sets one.
void ClearLooks(Rehearsal& stage) {
  for (const char* layer : {"screen", "bg"}) stage.AddEffect<MonochromeEffect>(layer, 0);
  stage.Add<LayerCommand>("filter", LayerCommand::Kind::Hide);
  stage.Add<LayerCommand>("cutin", LayerCommand::Kind::Clear);
}

// The values are plain function pointers, so a lambda added here must not capture anything.
const std::map<std::string, void (*)(Rehearsal&)> kLooks = {
    {"plain", ClearLooks},
    {"monochrome", [](Rehearsal& stage) { Tone(stage, Color::Black(), Color::White()); }},
    {"sepia",
     [](Rehearsal& stage) {
       Tone(stage, Color::FromBytes(45, 29, 18), Color::FromBytes(214, 155, 116));
     }},
    {"darkness", [](Rehearsal& stage) { stage.AddEffect<BrightnessEffect>("filter", 0.5f); }},
    {"whiteness",
     [](Rehearsal& stage) {
       stage.AddEffect<SaturationEffect>("filter", Color::White(), 1, 1, 0);
     }},
    {"flash", [](Rehearsal& stage) { stage.AddEffect<FlashEffect>("intermidiate", 0.6f); }},
};

/// stage look NAME
void AddLook(Rehearsal& stage, const Arguments& words) {
  // Tested first because `at` would throw a bare std::out_of_range, which does not tell the
  // script's writer which name was wrong.
  if (!kLooks.contains(words[0])) throw Failure("there is no look \"" + words[0] + "\"");
  kLooks.at(words[0])(stage);
}

/// stage keepers [LAYER CODE EXPRESSION]...
void AddKeepers(Rehearsal& stage, const Arguments& words) {
  // Words are taken in threes: six words give keepers from 0 to 2 and from 3 to 5. With no words
  // the list stays empty, and all three layers are cleared below.
  std::vector<CharaImageParam> keepers;
  for (size_t i = 0; i < words.size(); i += 3) {
    keepers.push_back(Rehearsal::Keeper(words[i], words[i + 1], words[i + 2]));
  }
  // A layer that the line does not name is emptied, so keepers left by an earlier line do not stay
  // beside the new ones.
  for (const char* layer : {"center", "left", "right"}) {
    if (!words.Has(layer)) stage.Add<ClearCharacterCommand>(layer);
  }
  stage.Add<CharaImageCommand>(std::move(keepers));
}

/// stage play CHANNEL CODE [X Y], where the code may be "stop"
void AddAnimation(Rehearsal& stage, const Arguments& words) {
  const int channel = static_cast<int>(words.GetNumber(0));
  // Stopping needs the channel alone, so this returns before any place is read.
  if (words[1] == "stop") return stage.Add<AnimationCommand>(channel);
  // X and Y come together: a third word makes the fourth required. Without them the animation
  // plays at (0, 0).
  const Vec2 place = words.size() > 2 ? Vec2(words.GetNumber(2), words.GetNumber(3)) : Vec2(0);
  stage.Add<AnimationCommand>(channel, words[1], Vec3(place, 0));
}

// These wrappers give the stage's own methods the signature of AddCommands, so that they can be
// template arguments.
void AddBackground(Rehearsal& stage, const Arguments& words) { stage.AddBackground(words[0]); }
void AddCutIn(Rehearsal& stage, const Arguments& words) { stage.AddCutIn(words[0]); }
void AddText(Rehearsal& stage, const Arguments& words) { stage.AddText(words[0], words[1]); }

/// stage title MAIN SUB
void AddTitle(Rehearsal& stage, const Arguments& words) {
  stage.Add<TitleCommand>(words[0], words[1]);
  // The title without texts comes after this wait, so the rehearsal cannot catch up until the
  // reader taps.
  stage.Add<WaitUserInteractionCommand>();
  stage.Add<TitleCommand>();
}

/// stage page TEXT [SPEAKER [VOICE]]
void AddPage(Rehearsal& stage, const Arguments& words) {
  // Words left off the end become nullopt: a line with only TEXT has neither speaker nor voice. A
  // voice can be given only after a speaker.
  const auto word = [&](size_t i) { return i < words.size() ? Some(words[i]) : std::nullopt; };
  stage.Add<TextCommand>(TextIdentity{}, word(1), words[0], word(2));
  stage.Add<WaitUserInteractionCommand>();
}

/// stage ask CODE QUESTION ANSWER...
void AddChoice(Rehearsal& stage, const Arguments& words) {
  std::vector<SelectItemValue> answers;
  for (size_t i = 2; i < words.size(); ++i) answers.push_back({words[i]});
  stage.Add<SelectCommand>(std::make_shared<DefaultSelectItemData>(words[0], words[1], answers));
}

// Lines share one rehearsal, found by its object's name, so each adds to what earlier lines put on
// the stage. It is created only when the world holds none.
Rehearsal& FindRehearsal() {
  const Ref<GameObject> running = World::Get().Find("Rehearsal");
  return running ? *running->GetComponent<Rehearsal>() : *Rehearsal::Create();
}

using AddCommands = void (*)(Rehearsal&, const Arguments&);

/// For what waits on the reader, whose taps come in later lines.
template <AddCommands kAdd>
void Enqueue(Journey& journey, const Arguments& words) {
  // Must come first, as it installs the app host that the rehearsal runs in. It does nothing once
  // the journey has started.
  journey.BeginPreview();
  kAdd(FindRehearsal(), words);
}

// Queues the commands, runs frames until the rehearsal has caught up, and only then looks for
// faults, so that a half-finished stage is not judged. Await throws a Failure if a command stays
// busy too long.
template <AddCommands kAdd>
void Rehearse(Journey& journey, const Arguments& words) {
  Enqueue<kAdd>(journey, words);
  const Ref<Rehearsal> stage = FindRehearsal();
  journey.Await([&] { return Verdict{stage->HasCaughtUp(), "a command is still busy"}; });
  journey.CheckScreen();
}

const Command kBackground("stage background", Rehearse<AddBackground>, Command::Kind::SetUp);
const Command kKeepers("stage keepers", Rehearse<AddKeepers>, Command::Kind::SetUp);
const Command kCutIn("stage cutin", Rehearse<AddCutIn>, Command::Kind::SetUp);
const Command kLook("stage look", Rehearse<AddLook>, Command::Kind::SetUp);
const Command kPlay("stage play", Rehearse<AddAnimation>, Command::Kind::SetUp);
const Command kSay("stage say", Rehearse<AddText>, Command::Kind::SetUp);
// These three end on the reader, so Rehearse would wait in vain for a tap that only a later line
// can give.
const Command kTitle("stage title", Enqueue<AddTitle>, Command::Kind::SetUp);
const Command kPage("stage page", Enqueue<AddPage>, Command::Kind::SetUp);
const Command kAsk("stage ask", Enqueue<AddChoice>, Command::Kind::SetUp);

}  // namespace
}  // namespace meridian::drive
