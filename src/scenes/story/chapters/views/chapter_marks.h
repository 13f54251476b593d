#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "scenes/mission/mission.h"
#include "story/content/chapters/user_chapter_status.h"

namespace meridian {
class Button;
class Image;
}  // namespace meridian

// The parts of a chapter's row. They decide what shows; the row's template binds their buttons.
namespace meridian::story {

/// How far the chapter has been read, with one picture for each step.
class Gauge : public Component {
 public:
  static void Describe(Schema<Gauge>& schema);

  /// A step without a picture shows the nearest one.
  void SetCurrentPosition(int progression);
  void SetCurrentPosition(const UserChapterStatus& status);

 private:
  Ref<Image> _bar;
  std::vector<Sprite> _progress;
};

/// The chapter's avatar or parameter mission, or the premium story that clearing it opened.
class MissionIcon : public Component {
 public:
  struct MissionIconSprite {
    static void Describe(Schema<MissionIconSprite>& schema);

    MissionType Type = MissionType::Avatar;
    Sprite Exists;
  };

  static void Describe(Schema<MissionIcon>& schema);

  void SetMission(const UserChapterStatus& status);

 private:
  Ref<Image> _icon;
  Ref<GameObject> _clearMark;
  Ref<GameObject> _premiumStoryButton;
  Ref<GameObject> _normalStory;
  Ref<GameObject> _occurredMark;
  std::vector<MissionIconSprite> _sprites;
};

class LetterIcon : public Component {
 public:
  static void Describe(Schema<LetterIcon>& schema);

  void SetLetter(LetterStatus status);

 private:
  Ref<GameObject> _noLetter;
  Ref<GameObject> _inactive;
  Ref<GameObject> _unacquired;
  Ref<GameObject> _button;
};

class PovButton : public Component {
 public:
  static void Describe(Schema<PovButton>& schema);

  void SetState(PovStatus status);

 private:
  Ref<Button> _button;
  Ref<Image> _releaseCondition;
  Sprite _locked;
  Sprite _canBuy;
  float _brightnessOnCover = 0.75f;
};

}  // namespace meridian::story
