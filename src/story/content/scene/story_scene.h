#pragma once

#include "story/content/scene/effect_parts.h"
#include "story/content/scene/picture_parts.h"
#include "story/content/scene/sound_parts.h"
#include "story/content/scene/text_parts.h"

namespace meridian::story {

/// One page of a story: at most one line, with all that is seen and heard around it.
struct StoryScene {
  /// Empty without its codes or its background, or with an unreadable character. Any other part
  /// that cannot be read is left out.
  static Option<StoryScene> Create(const JsonObject& scene);

  std::string Code;
  /// Empty when the ticket ends here.
  std::string NextSceneCode;
  float AutoPlayWaitSeconds = 0;
  scenes::ScreenEffect Effect;
  Option<scenes::TextWindowShake> TextWindowShake;
  scenes::Speech Speech;
  std::vector<scenes::Character> Characters;
  scenes::Background Background;
  Option<scenes::Bgm> Bgm;
  Option<scenes::Se> Se;
  std::vector<scenes::AnimationEffect> AnimationEffects;
  std::vector<scenes::Popup> Popups;
  scenes::StillImage Still;
  Option<scenes::Choices> Choices;
  Option<scenes::CutIn> CutIn;
  Option<scenes::Title> Title;
};

}  // namespace meridian::story
