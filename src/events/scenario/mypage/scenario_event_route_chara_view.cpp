/*
 * Loads a route's characters one at a time, places them as a set, tints them and fades them in.
 * The Create methods differ only in the layout they pass to `CreateWith`, while `ShowPage` first
 * checks for figures already present and clears the old ones. `_charaLayer`'s children are the
 * only record of what is shown, so clearing, tinting and the loaded check all go through them.
 * `Prepare` comes before any of this, as it gives the loader factory its package request. Dragging
 * moves `_charaParent`, which leaves each figure's own offset alone.
 */
#include "events/scenario/mypage/scenario_event_route_chara_view.h"

#include <algorithm>

#include "core/widgets/screen_fitters.h"
#include "platform/scene/engine.h"
#include "resources/resource_data_manager.h"
#include "story/content/playback/download_resources.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/character_renderer.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventRouteCharaView);
MERIDIAN_COMPONENT(ScenarioEventRouteCharaSizeFitter);

namespace {

constexpr float kFadeSeconds = 0.25f;

// The part of the screen's height that the safe area covers: 2160 of 2400 pixels gives 0.9.
float SafeShare() {
  const Vec2 screen = Engine::Get().GetScreenSize();
  return SetCanvasBounds::GetSafeArea().Size().y / screen.y;
}

}  // namespace

void ScenarioEventRouteCharaView::Describe(Schema<ScenarioEventRouteCharaView>& schema) {
  schema.Field("_charaParent", &ScenarioEventRouteCharaView::_charaParent);
  schema.Field("_charaLayer", &ScenarioEventRouteCharaView::_charaLayer);
}

Ref<story::CharacterImageLoaderFactory> ScenarioEventRouteCharaView::GetFactory() const {
  // The factory is added to this object on first use, and later calls get the same one, so the
  // package request set in `Prepare` still holds when figures are created.
  return Object().GetOrAddComponent<story::CharacterImageLoaderFactory>();
}

Task<bool> ScenarioEventRouteCharaView::Prepare() {
  _charaParent->SetAnchoredPosition({0, 0});
  _charaParent->SetPivot({0.5f, 0.5f});
  const story::CharaPrefab package;
  if (!co_await LoadPackage({package})) co_return false;
  GetFactory()->SetPackateDataRequest(package);
  co_return true;
}

Routine ScenarioEventRouteCharaView::Create(std::vector<RouteChara>& routeCharaList,
                                            Color colorDodge) {
  // The layout goes by the count before invalid entries are dropped.
  const auto layout = routeCharaList.size() == 2 ? RouteCharaLayout::VS : RouteCharaLayout::Single;
  // A list of two in which one entry is invalid therefore still uses VS, with a single figure to
  // place. The routine keeps a reference to the caller's list across its waits, so that list must
  // live until the routine ends.
  return CreateWith(routeCharaList, colorDodge, layout);
}

Routine ScenarioEventRouteCharaView::CreateCollectMypage(std::vector<RouteChara>& routeCharaList,
                                                         Color colorDodge) {
  return CreateWith(routeCharaList, colorDodge, RouteCharaLayout::CollectMypage);
}

Routine ScenarioEventRouteCharaView::CreateCollectChangePartner(
    std::vector<RouteChara>& routeCharaList, Color colorDodge) {
  return CreateWith(routeCharaList, colorDodge, RouteCharaLayout::CollectChangePartner);
}

Routine ScenarioEventRouteCharaView::ShowPage(std::vector<RouteChara> routeCharaList,
                                              Color colorDodge) {
  if (IsLoaded(routeCharaList)) co_return;
  Clear();
  SetPositionX(0);
  // The list was taken by value and lives in this routine's frame, which keeps the reference
  // passed on here valid while the figures load.
  co_await Create(routeCharaList, colorDodge);
}

/// One after another, each loader gone before the next begins.
Routine ScenarioEventRouteCharaView::CreateWith(std::vector<RouteChara>& list, Color colorDodge,
                                                RouteCharaLayout layout) {
  std::erase_if(
      list, [](const RouteChara& chara) { return chara.baseNo.empty() || chara.faceType.empty(); });
  std::vector<Ref<story::CharacterImage2D>> figures;
  for (const RouteChara& chara : list) {
    const auto loader = GetFactory()->Create(chara.baseNo, chara.baseNo, 0);
    // A character without a loader, or whose result is not a `CharacterImage2D`, is skipped, so
    // there may be fewer figures than entries.
    if (!loader) continue;
    loader->Load();
    // Waiting for each load in turn keeps the figures in the list's order, which decides the
    // placement each one gets.
    co_await While([&] { return loader->IsLoading(); });
    const auto figure = loader->Loaded().As<story::CharacterImage2D>();
    loader->DestroySelf();
    if (!figure) continue;
    figure->SetParent(_charaLayer);
    figure->SetExpression(chara.faceType);
    figure->Show();
    // Kept inactive until the whole set has loaded, so that the figures appear together and not
    // one by one.
    figure->Object().SetActive(false);
    figures.push_back(figure);
  }
  GetFactory()->Flush();
  // Placements are asked for by the number of figures that loaded, not by the list's length, so
  // that both can share one index.
  const auto placements = PlaceRouteCharas(layout, std::ssize(figures), SafeShare());
  for (int index = 0; index < std::ssize(figures); ++index) {
    story::CharacterImage2D& figure = *figures[index];
    figure.Object().SetActive(true);
    SetMaterial(figure, colorDodge);
    // The fade is started but not awaited: the figures fade side by side, and this routine ends
    // before they are fully opaque.
    StartRoutine(FadeIn(figures[index]));
    const Vec3 position = figure.GetPosition();
    // The offset is added to the position the figure already has, so it must be applied just once
    // for each figure.
    figure.SetPosition(position + Vec3(placements[index].offset, 0));
    const float scale = placements[index].scale;
    figure.Object().SetLocalScale({scale, scale, 1});
  }
}

Routine ScenarioEventRouteCharaView::FadeIn(Ref<story::CharacterImage2D> chara) {
  story::ColorProperty property = story::ColorProperty::Create();
  float seconds = 0;
  // The reference turns false when the figure is destroyed, as by `Clear` in the middle of a fade,
  // and the routine then ends by itself.
  while (chara) {
    // Capping the time makes the last step exactly opaque. With frames of 0.1 s the opacity goes
    // 0.4, 0.8, 1, where the third step is cut from 0.3 to 0.25 s.
    seconds = std::min(seconds + Time::Delta(), kFadeSeconds);
    property.Opacity = std::clamp(seconds / kFadeSeconds, 0.f, 1.f);
    chara->SetColorProperty(property);
    if (seconds >= kFadeSeconds) co_return;
    co_await NextFrame();
  }
}

void ScenarioEventRouteCharaView::SetMaterial(story::CharacterImage2D& chara, Color colorDodge) {
  chara.Body->SetShaderFloat("_GhostRatio", 0.1f);
  chara.Body->SetShaderColor("_ColorDodge", colorDodge);
  chara.Face->SetShaderColor("_ColorDodge", colorDodge);
}

void ScenarioEventRouteCharaView::Clear() {
  for (const Ref<GameObject>& child : _charaLayer->GetChildren()) child->Destroy();
}

void ScenarioEventRouteCharaView::SetOffsetX(float diffX) {
  const Vec3 position = _charaParent->GetLocalPosition();
  // Relative to the present position, so calls add up: from x 0, calls with 10 and 5 end at -15.
  // `SetPositionX` sets an absolute x instead.
  _charaParent->SetLocalPosition({position.x - diffX, position.y, position.z});
}

void ScenarioEventRouteCharaView::SetPositionX(float x) {
  const Vec3 position = _charaParent->GetLocalPosition();
  _charaParent->SetLocalPosition({x, position.y, position.z});
}

void ScenarioEventRouteCharaView::SetColorDodge(Color colorDodge) {
  for (const Ref<GameObject>& child : _charaLayer->GetChildren()) {
    if (const auto chara = child->GetComponent<story::CharacterImage2D>()) {
      SetMaterial(*chara, colorDodge);
    }
  }
}

bool ScenarioEventRouteCharaView::IsLoaded(const std::vector<RouteChara>& routeCharaList) const {
  return std::ranges::all_of(routeCharaList, [this](const RouteChara& chara) {
    const auto children = _charaLayer->GetChildren();
    // Figures are recognised by their object's name, so a child has to be named by its character's
    // `baseNo` to be found here.
    return std::ranges::any_of(
        children, [&](const Ref<GameObject>& child) { return child->GetName() == chara.baseNo; });
  });
}

// Works from the screen's present size and sets the scale outright, so running it again on each
// update does not build up.
void ScenarioEventRouteCharaSizeFitter::UpdateScale() {
  const float scale = RouteCharaFitScale(Engine::Get().GetScreenSize());
  Object().SetLocalScale({scale, scale, 1});
}

}  // namespace meridian::scenario_event
