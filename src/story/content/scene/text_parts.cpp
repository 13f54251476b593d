/*
 * Reads the spoken line, the choices and the title of a scene. A speech always results, with its
 * missing pieces left empty, while choices and a title may be absent.
 */
#include "story/content/scene/text_parts.h"

#include "foundation/json/json_rows.h"
#include "foundation/sequences.h"

namespace meridian::story::scenes {

Speech Speech::Create(std::string sceneCode, const JsonObject& scene) {
  return {std::move(sceneCode), scene.GetAsStringOption("story_text"),
          GetNonEmptyString(scene, "name_window_text"), scenes::Voice::Create(scene)};
}

Option<Choices> Choices::Create(const JsonObject& scene) {
  // The answers are ignored while the flag is 0, even if the scene lists some.
  if (scene.GetAsLong("selection_view_flg") == 0) return {};
  auto options = SelectAll(scene.GetAsArray("answers"), CreateAnswer);
  if (!options) return {};
  return Choices{std::move(*options)};
}

Option<SelectOption> Choices::CreateAnswer(const JsonObject& answer) {
  const auto id = answer.GetAsPositiveIntOption("answer_no");
  const auto text = answer.GetAsStringOption("answer_word");
  const auto next = answer.GetAsStringOption("next_scene_cd");
  if (!ExistsAll(id, text, next)) return {};
  return SelectOption{*id, *text, *next};
}

// Looks for the number that the answer carries, not for its place in the list. Empty when no
// option has it.
Option<SelectOption> Choices::Find(int id) const {
  return FirstOption(Options, [id](const SelectOption& option) { return option.Id == id; });
}

Option<Title> Title::Create(const JsonObject& scene) {
  Title title{scene.GetAsString("frontispiece_title"), scene.GetAsString("frontispiece_subtitle")};
  // One of the two lines is enough for a title.
  if (title.Main.empty() && title.Sub.empty()) return {};
  return title;
}

}  // namespace meridian::story::scenes
