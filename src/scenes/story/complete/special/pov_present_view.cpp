/*
 * Puts a present's name and picture on screen and keeps the character's line for the route ready
 * to be played. Setup starts Load, which asks the present master first and the picture package
 * second, so the name is set before the picture and the line. Where Load ends early, the parts
 * after that point stay unset.
 */
#include "scenes/story/complete/special/pov_present_view.h"

#include "core/presents/present_pictures.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/story/requests/reward_masters.h"
#include "scenes/story/voices.h"
#include "ui/pictures.h"

namespace meridian::story::ticket_complete {
namespace {

// A route that is neither A nor B takes the general section.
const char* GetVoiceSection(StoryPovRouteType route) {
  if (route == StoryPovRouteType::PovARoute) return Voices::ARoutePovComplete;
  if (route == StoryPovRouteType::PovBRoute) return Voices::BRoutePovComplete;
  return Voices::PovComplete;
}

}  // namespace

MERIDIAN_COMPONENT(PovPresentView);

void PovPresentView::Describe(Schema<PovPresentView>& schema) {
  schema.Inherit<ContextView>();
  schema.Field("_thumbnail", &PovPresentView::_thumbnail);
  schema.Field("_description", &PovPresentView::_description);
  DescribeLine(schema);
}

void PovPresentView::Setup(const std::string& charaCode, const PresentItem& present,
                           StoryPovRouteType route) {
  // The old line goes before loading starts, so a load that ends early leaves no line of an
  // earlier present behind.
  SetLine({});
  Prepare(Load(charaCode, present, route));
}

Routine PovPresentView::Load(std::string charaCode, PresentItem present, StoryPovRouteType route) {
  const Ref<PresentMaster> master = Object().GetOrAddComponent<PresentMaster>();
  co_await master->Request({present.Code});
  const auto item = master->FindBonusItem(present.Code);
  if (!item) co_return;
  _description->SetText(item->Name);
  // An item without a target code keeps its name but gets neither picture nor line.
  if (item->TargetCode.empty()) co_return;

  const PackageDataRequest pictures = PresentPictures().GetPackage(item->Kind);
  if (!co_await LoadPackage({pictures})) co_return;
  SetPicture(_thumbnail, co_await pictures.LoadSprite(PresentPictures::GetPath(*item)));
  SetLine(_sceneContext->FindVoice(GetVoiceSection(route), charaCode));
}

}  // namespace meridian::story::ticket_complete
