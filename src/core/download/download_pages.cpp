/*
 * Lets the player leaf through the keepers' pages by dragging or with the arrows. Start builds the
 * marks and the single panel, which must exist before Open wires up the pointer events and shows
 * the first page. A turn slides the panel out while it fades, and its last step puts the panel
 * back in the middle and calls ShowPage, which loads the new pictures and fades them in. The
 * direction field decides which slide Update advances, and a press is refused while one is
 * running.
 */
#include "core/download/download_pages.h"

#include <fmt/format.h>

#include "core/download/down_load_partner_image_control.h"
#include "core/download/page_widgets.h"
#include "core/ui_manager/ui_manager.h"
#include "platform/input/event_trigger.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "sound/buildin_sheets.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {
namespace {

using PanelFade = DownLoadPartnerImageControl::FadeMode;

/// Every other page has its keeper's code as its number.
constexpr int kEveryonePage = 0;
constexpr float kSlidePerFrame = 0.1f;
// Indexed by page, so the order must follow the keepers' codes.
constexpr std::string_view loadingMessageImageBGColor[DownloadPages::LOADING_IMAGE_TYPE_MAX] = {
    "",        "#1a1a1a", "#828d8a", "#552626", "#0f2732", "#83683d", "#293952",
    "#402f4f", "#6d3941", "#2f2952", "#6e3b52", "#66482b", "#464646"};

std::string PartnerImageName(int page) {
  if (page == kEveryonePage) return "/loading_character_all.png";
  return fmt::format("/loading_character_{:02}.png", page);
}

std::string MessageImageName(int page) {
  return fmt::format("/ZEL_loading_character_introduce_{:02}.png", page);
}

/// An eighth of the screen's width.
float GetTurnThreshold() {
  // Panel positions are in canvas units, so the pixel size serves only for its proportions. A
  // screen of 2000 by 1000 is two standard heights wide, and an eighth of that is a quarter of the
  // standard height.
  const Vec2 screen = Engine::Get().GetScreenSize();
  return ScreenManager::StandardScreenHeight * screen.x / (8 * screen.y);
}

}  // namespace

MERIDIAN_COMPONENT(DownloadPages);

void DownloadPages::Describe(Schema<DownloadPages>& schema) {
  schema.Field("panelPrefab", &DownloadPages::_panelPrefab);
  schema.Field("markPrefab", &DownloadPages::_markPrefab);
  schema.Field("markParent", &DownloadPages::_markParent);
  schema.Handler("OnArrowButton", &DownloadPages::OnArrowButton);
}

Routine DownloadPages::Start() {
  for (int page = 0; page < LOADING_IMAGE_TYPE_MAX; ++page) {
    // One mark per page in page order, since ShowPage uses the page number as the index.
    _markControls.push_back(_markPrefab.Instantiate<DownLoadPageMakerControl>(_markParent));
  }
  _scrollPanels = _panelPrefab.Instantiate<DownLoadPartnerImageControl>(Object());
  _scrollPanels->Object().SetAsFirstSibling();
  co_return;
}

Routine DownloadPages::Open(PackageDataRequest pictures) {
  _pictures = std::move(pictures);
  const auto trigger = _scrollPanels->Object().AddComponent<EventTrigger>();
  trigger->PointerDown.AddListener(this, &DownloadPages::DragBegin);
  trigger->Drag.AddListener(this, &DownloadPages::DragPointer);
  trigger->PointerUp.AddListener(this, [this](const PointerEvent&) { DragEnd(); });
  ShowPage(kEveryonePage);
  // ShowPage has just stored this load, so waiting for it keeps Open from finishing before the
  // first page's pictures are set.
  co_await _pageLoad;
}

void DownloadPages::Update() {
  if (_direction == ScrollDirection::NextPage) ScrollNextPage();
  if (_direction == ScrollDirection::RetuenPage) ScrollReturnPage();
}

void DownloadPages::DragBegin(const PointerEvent& event) {
  if (_direction != ScrollDirection::None) return;
  // Keeping the distance stops the panel from jumping to the finger: pressed at 120 with the panel
  // at 0, a move to 80 puts the panel at -40.
  _diffPosX = event.PositionIn(Object()).x - GetPanelX();
  _scrollPanels->SetPushed(true);
}

void DownloadPages::DragPointer(const PointerEvent& event) {
  if (_diffPosX) SetPanelX(event.PositionIn(Object()).x - *_diffPosX);
}

void DownloadPages::DragEnd() {
  // Takes the drag's offset and clears it in one step. A release whose press was refused finds
  // nothing here and is ignored.
  if (!std::exchange(_diffPosX, std::nullopt)) return;
  _scrollPanels->SetPushed(false);
  // Also sets the slide's progress back to 0, for whichever of the two slides follows.
  _scrollStatus = {.panelPosition = GetPanelX()};
  if (std::abs(GetPanelX()) > GetTurnThreshold()) return StartTurn(GetPanelX());
  // A tap or a short drag ends here: it replays the page's voice unless that is still sounding,
  // and the panel glides back.
  PlayVoice();
  _direction = ScrollDirection::RetuenPage;
}

void DownloadPages::OnArrowButton(ArrowType arrowType) {
  // Only the sign matters for the direction. A positive start sends the panel off to the right and
  // brings the previous page, a negative one the next.
  StartTurn(arrowType == ArrowType::Left ? 1 : -1);
}

/// The panel leaves on the side that `from` lies on. A running slide keeps its progress.
void DownloadPages::StartTurn(float from) {
  _scrollStatus.panelPosition = from;
  // Takes the width with the sign of the start: a panel 1600 wide released at -300 heads for
  // -1600.
  _scrollStatus.reachPosition = std::copysign(Object().GetSize().x, from);
  _direction = ScrollDirection::NextPage;
  _scrollPanels->SetFadeMode(PanelFade::FadeOut);
}

void DownloadPages::ScrollNextPage() {
  // Bound by position, so the order of the fields in ScrollStatus must stay start, target,
  // progress.
  auto& [from, to, progress] = _scrollStatus;
  progress += kSlidePerFrame;
  if (progress < 1) return SetPanelX(Lerp(from, to, progress));
  _direction = ScrollDirection::None;
  progress = 0;
  SetPanelX(0);
  const int step = from > 0 ? -1 : 1;
  // Adding the page count keeps the remainder from going negative. From page 0 a step back gives
  // 12, and from page 12 a step on gives 0.
  ShowPage((_page + step + LOADING_IMAGE_TYPE_MAX) % LOADING_IMAGE_TYPE_MAX);
}

void DownloadPages::ScrollReturnPage() {
  // The cap makes progress land on exactly 1, which the comparison below relies on.
  _scrollStatus.leapTime = std::min(_scrollStatus.leapTime + kSlidePerFrame, 1.f);
  if (_scrollStatus.leapTime == 1) _direction = ScrollDirection::None;
  SetPanelX(Lerp(_scrollStatus.panelPosition, 0.f, _scrollStatus.leapTime));
}

float DownloadPages::GetPanelX() const { return _scrollPanels->Object().GetAnchoredPosition().x; }

void DownloadPages::SetPanelX(float x) { _scrollPanels->Object().SetAnchoredPosition({x, 0}); }

void DownloadPages::ShowPage(int page) {
  _markControls[_page]->SetIsActive(false);
  _page = page;
  _markControls[_page]->SetIsActive(true);
  _pageLoad.Stop();  // An earlier page's pictures may still be on their way.
  _pageLoad = StartRoutine(LoadCharaResource(page));
}

Routine DownloadPages::LoadCharaResource(int page) {
  const Sprite partner = co_await _pictures.LoadSprite(PartnerImageName(page));
  Sprite message;
  // Both pictures are awaited before the panel is touched, so a page never shows a new keeper
  // beside the old introduction. The page with everyone keeps an empty message, which hides that
  // part.
  if (page != kEveryonePage) message = co_await _pictures.LoadSprite(MessageImageName(page));
  _scrollPanels->SetCharaTexture(partner);
  _scrollPanels->SetCharaIntroduce(message, loadingMessageImageBGColor[page]);
  _scrollPanels->SetFadeMode(PanelFade::FadeIn);
  PlayVoice();
}

void DownloadPages::PlayVoice() {
  // Returning to the same page does not cut its voice off; a different page does, even the silent
  // one with everyone.
  if (_page == _prevPage && GetSound().IsPlaying(SoundChannelKind::Voice)) return;
  _prevPage = _page;
  GetSound().Stop(SoundChannelKind::Voice);
  if (_page == kEveryonePage) return;
  // The page number is not padded here: page 3 plays cue "3009" and page 12 plays "12009".
  GetSound().Play(SoundChannelKind::Voice,
                  fmt::format("{}/{}009", BuildinVoiceSheet::SHEET_NAME, _page));
}

}  // namespace meridian
