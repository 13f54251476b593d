/*
 * Creates or removes an overlay as the stored preference says, and keeps its label up to date with
 * frame rate and memory. FollowPreference manages the one shared root, while Start measures in
 * slices of half a second in an endless coroutine.
 */
#include "core/debug/tools/debug_info_view.h"

#include "core/debug/debug_mode.h"
#include "core/debug/tools/gui_style_factory.h"
#include "platform/device/process_memory.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "platform/text/text.h"

namespace meridian::debug {
namespace {

constexpr float kSliceSeconds = 0.5f;
constexpr std::int64_t kMegabyte = 1'000'000;

// Held as a service, so that each call of the static FollowPreference finds the overlay an earlier
// call made.
struct Overlay {
  Ref<GameObject> root;
};

const LaunchHook kAtLaunch(LaunchHook::When::Game, DebugInfoView::FollowPreference);

}  // namespace

MERIDIAN_COMPONENT(DebugInfoView);

void DebugInfoView::Describe(Schema<DebugInfoView>& schema) {
  schema.Field("m_FontSizeBase", &DebugInfoView::_fontSizeBase);
  schema.Field("_textColor", &DebugInfoView::_textColor);
}

void DebugInfoView::FollowPreference() {
  if (!kIsDebugBuild) return;
  Ref<GameObject>& root = Service<Overlay>().root;
  // The old overlay goes whatever the preference says, so a repeated call replaces it and never
  // adds a second. The exchange leaves the shared reference null in case the next line returns.
  if (root) std::exchange(root, {})->Destroy();
  if (Service<Preferences>().GetInt(DebugInfoViewOnKey) != EnableDebugInfoView) return;
  root = Instantiate("Prefabs/Debug/DebugInfo");
  root->KeepAcrossScenes();
}

Routine DebugInfoView::Start() {
  const Ref<Text> label = GetComponent<Text>();
  GuiStyleFactory::Create(_fontSizeBase, _textColor).ApplyTo(*label);
  for (;;) {
    const double sliceStart = Time::Now();
    const std::int64_t firstFrame = Time::FrameCount();
    co_await Seconds(kSliceSeconds);
    // Divides by the measured time, as a wait can overrun: 30 frames in 0.6 seconds are 50 FPS,
    // not 60.
    const double fps = (Time::FrameCount() - firstFrame) / (Time::Now() - sliceStart);
    const std::int64_t used = GetResidentBytes();
    // The highest of the samples, so a peak between two of them goes unseen.
    _maxUsedMemSize = std::max(_maxUsedMemSize, used);
    label->SetText(fmt::format("{:.3f} FPS   {} MB (max {} MB)", fps, used / kMegabyte,
                               _maxUsedMemSize / kMegabyte));
  }
}

}  // namespace meridian::debug
