/*
 * Declares the reward card, whose texts and thumbnail are optional parts while the canvas group is
 * required for the fades.
 */
#pragma once

#include <string>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/scenario/story/story_models.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class CanvasGroup;
class Image;
class Text;

namespace scenario_event::story {

/// One reward card on the completion screen.
class RouteClearBonusView : public Component {
 public:
  static void Describe(Schema<RouteClearBonusView>& schema);
  void Setup(const ClearInfo& info, const PresentCatalogue& presents,
             const PresentPictures& pictures, const Sprite& thumbnail);
  Routine Show(bool transition);
  Routine HideView();

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _headLine;
  Ref<Text> _name;
  Ref<Image> _thumbnail;
  Ref<Text> _message;
  // Set by Setup and read by Show once the card is visible; when empty, Show leaves the voice
  // channel alone and a line already playing goes on.
  std::string _voice;
};

}  // namespace scenario_event::story
}  // namespace meridian
