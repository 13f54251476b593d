#pragma once

#include "scenes/story/complete/scene_context.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::story::ticket_complete {

/// A part of a read-complete screen that prepares itself from the scene context.
class ContextView : public Component {
 public:
  static void Describe(Schema<ContextView>& schema);

  /// False only while it is being prepared, so a load that fails cannot hold the screen.
  bool IsReady() const { return !_preparing.IsRunning(); }
  Wait UntilReady() const;

 protected:
  /// The routine goes on while the object is hidden.
  void Prepare(Routine routine);
  /// Prepares by loading one picture, and hides the image if there is none.
  void PreparePicture(Ref<Image> image, Task<Sprite> picture);
  /// The same, at the picture's own size.
  void PrepareNativePicture(Ref<Image> image, Task<Sprite> picture);

  Ref<SceneContext> _sceneContext;

 private:
  RoutineHandle _preparing;
};

/// What the partner says on a page: shown as text, and heard.
struct SpokenLine {
  /// Registers `_serif` and `_voiceArea` for a component that derives from this.
  template <class Self>
  static void DescribeLine(Schema<Self>& schema) {
    schema.Optional("_serif", &SpokenLine::_serif);
    schema.Optional("_voiceArea", &SpokenLine::_voiceArea);
  }

  /// Without a voice the text is empty and its balloon hidden.
  void SetLine(Option<Voice> voice);
  /// Cuts off any other voice. Does nothing without one.
  void PlayVoice();

  Ref<Text> _serif;
  Ref<GameObject> _voiceArea;
  Option<Voice> _voice;
};

}  // namespace meridian::story::ticket_complete
