/*
 * Fills the pages for a point-of-view story on offer and for a premium story that was kept. Both
 * set their line and start loading a picture in `Setup`, before they are shown. `PovView` may put
 * a tutorial between showing the page and playing its line, and passes a tap on purchase to a
 * callback that its owner sets.
 */
#include "scenes/story/complete/pages/special_story_views.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/story/result/story_special_result.h"
#include "scenes/story/voices.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {

MERIDIAN_COMPONENT(PovView);
MERIDIAN_COMPONENT(SavePremiumStoryView);

void PovView::Describe(Schema<PovView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_leadText", &PovView::_leadText);
  schema.Field("_face", &PovView::_face);
  schema.Field("_tutorialTemplate", &PovView::_tutorialTemplate);
  schema.Handler("OnClickPurchase", &PovView::OnClickPurchase);
}

void PovView::Setup(const StorySpecialResult& special) {
  _leadText->SetText(Localize("POV_STORY_BUYABLE", special.Title));
  SetLine(special.Voice);
  // A code "abc" gives "/his/abc.png". The package is requested only when the context has
  // `GotPovStory`; without it the sprite is empty.
  PrepareNativePicture(_face,
                       _sceneContext->LoadPicture(PackageTextureStorySpecial(),
                                                  "/his/" + special.SpecialStoryCode + ".png"));
}

void PovView::Show() {
  using Tutorial = tutorial::TutorialControllerBase;
  constexpr auto kType = Tutorial::Type::StoryListHisStory;
  if (Tutorial::ExistsSavedFlag(kType)) return AbstractInformationView::Show();
  // The base `Show` would start the voice at once, so the page is switched on by hand and the
  // voice is left to the tutorial's callback.
  GetGroup().SetActive(true);
  Tutorial::Open(_tutorialTemplate, kType, {this, [this] { PlayVoice(); }});
}

void PovView::OnClickPurchase() {
  // Without a callback, a tap does nothing.
  if (onClickPurchase) StartRoutine(onClickPurchase());
}

void SavePremiumStoryView::Describe(Schema<SavePremiumStoryView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_faceThumbnail", &SavePremiumStoryView::_faceThumbnail);
}

void SavePremiumStoryView::Setup() {
  SetLineOf(Voices::PremiumStoryComplete);
  PreparePicture(_faceThumbnail, _sceneContext->LoadFace());
}

}  // namespace meridian::story::ticket_complete
