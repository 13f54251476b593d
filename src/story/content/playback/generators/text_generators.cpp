/*
 * Generates the commands for what the reader reads and answers: window, title, text and choice.
 * One test decides about the window in two places: if it is not needed, the hiding goes out with
 * the pictures, otherwise the showing goes out with the words. A scene thus gets exactly one of
 * the two.
 */
#include <algorithm>

#include "story/content/playback/generators/generators.h"
#include "story/content/playback/story_ticket.h"
#include "story/driver/commands/select_commands.h"
#include "story/driver/commands/text_commands.h"
#include "story/driver/stage/effects/motion_effects.h"

namespace meridian::story {
namespace {

constexpr float kWindowShakeFrequency = 0.016f;

SelectItemValue CreateSelectItemValue(const StoryScene& scene, const scenes::SelectOption& option) {
  return {option.Text, std::make_shared<SelectItemParam>(scene.Code, option.Id, option.NextScene)};
}

// The scene must have choices, as they are read here without a check. The asker is the character
// with the lowest position id, so one at 1 goes before one at 2; a scene without characters gives
// no code.
SelectItemDataPtr CreateSelectItemData(const StoryScene& scene) {
  const auto asker = std::ranges::min_element(scene.Characters, {}, &scenes::Character::PositionId);
  const auto charaCode = asker == scene.Characters.end() ? Empty<std::string>() : Some(asker->Code);
  std::vector<SelectItemValue> values;
  for (const auto& option : scene.Choices->Options) {
    values.push_back(CreateSelectItemValue(scene, option));
  }
  return std::make_shared<DefaultSelectItemData>(charaCode, scene.Speech.Text.GetOrElse(""),
                                                 std::move(values));
}

}  // namespace

bool TextCommandGenerator::NeedsToShowWindow(const StoryScene& scene) {
  // Any one of the three is enough: a voice without text still opens the window.
  return scene.Speech.Text || scene.Speech.Speaker || scene.Speech.Voice;
}

void TextCommandGenerator::GenerateHideWindowCommand(const StoryScene& scene,
                                                     CommandSequence& out) {
  if (!NeedsToShowWindow(scene)) out.Add<WindowCommand>(false);
}

void TextCommandGenerator::Generate(const StoryScene& scene, CommandSequence& out) {
  if (NeedsToShowWindow(scene)) {
    const auto& speech = scene.Speech;
    out.Add<WindowCommand>(true);
    out.Add<TextCommand>(TextIdentity{scene.Code}, speech.Speaker, speech.Text,
                         speech.Voice.Map(std::mem_fn(&scenes::Voice::SoundSourceName)));
  }
  // The shake does not depend on the speech and is added even when the scene shows no text.
  if (const auto& shake = scene.TextWindowShake) {
    out.AddAsyncEffect<TranslateShakeEffect>(LayerNames::Window, shake->MaxWidth, shake->MaxHeight,
                                             shake->Duration, kWindowShakeFrequency);
  }
}

void TitleCommandGenerator::Generate(const StoryScene& scene, CommandSequence& out) {
  if (scene.Title) {
    out.Add<TitleCommand>(scene.Title->Main, scene.Title->Sub);
  } else {
    // A scene without a title still sends a command, just without texts.
    out.Add<TitleCommand>();
  }
}

void SelectCommandGenerator::Generate(const StoryScene& scene, Option<int> reservedSelectionId,
                                      CommandSequence& out) {
  if (!scene.Choices) return;
  // The reserved id counts only if this scene offers it. With options 1 and 2, a reserved 3 finds
  // nothing and the dialog is shown as usual.
  const auto reserved =
      reservedSelectionId.FlatMap([&](int id) { return scene.Choices->Find(id); });
  if (!reserved) return out.Add<SelectCommand>(CreateSelectItemData(scene));
  // Built by the same helper as the dialog's items, so a forced answer carries the same parameter
  // as a picked one.
  const SelectItemValue answer = CreateSelectItemValue(scene, *reserved);
  out.Add<ForceSelectCommand>(answer.Text, answer.Parameter);
}

}  // namespace meridian::story
