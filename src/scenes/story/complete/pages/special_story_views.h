#pragma once

#include <functional>

#include "platform/scene/templates/template.h"
#include "scenes/story/complete/pages/abstract_information_view.h"

namespace meridian::story {
struct StorySpecialResult;
}

namespace meridian::story::ticket_complete {

/// Offers the point-of-view story that the ticket has opened.
class PovView : public AbstractInformationView {
 public:
  static void Describe(Schema<PovView>& schema);

  void Setup(const StorySpecialResult& special);
  /// The first time, a tutorial comes before the voice.
  void Show() override;
  void OnClickPurchase();

  std::function<Routine()> onClickPurchase;

 private:
  Ref<Text> _leadText;
  Ref<Image> _face;
  Template _tutorialTemplate;
};

/// Tells that the premium story has been kept.
class SavePremiumStoryView : public AbstractInformationView {
 public:
  static void Describe(Schema<SavePremiumStoryView>& schema);

  void Setup();

 private:
  Ref<Image> _faceThumbnail;
};

}  // namespace meridian::story::ticket_complete
