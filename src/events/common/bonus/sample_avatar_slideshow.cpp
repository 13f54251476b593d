/*
 * Builds a looping slideshow from a count in the event's files. The file's text becomes a count,
 * the count a list of picture numbers, and each number a copy of the template image with its own
 * alpha. The fades are then chained into one sequence, which is held by the slideshow object, so
 * that object must still exist when the awaited file arrives.
 */
#include "events/common/bonus/sample_avatar_slideshow.h"

#include <algorithm>
#include <string>

#include "events/common/assets_loader.h"
#include "foundation/json/json.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"

namespace meridian::events {

// A count of 3 gives 1, 2, 3, 1. A count of 0 gives just 1, a still picture, and no count gives no
// slides.
std::vector<int> SampleAvatarSlides(Option<int> imageCount) {
  if (!imageCount) return {};
  std::vector<int> slides;
  for (int picture = 1; picture <= *imageCount; ++picture) slides.push_back(picture);
  slides.push_back(1);
  return slides;
}

Option<int> SampleAvatarCount(const std::optional<std::string>& meta) {
  if (!meta) return {};
  const auto parsed = Json::TryParseObject(*meta);
  return parsed ? parsed->GetAsInt("image_count") : 0;
}

// The package and record are held by value and by shared pointer, as they are used again after the
// wait.
Routine SampleAvatarSlideshow::Start(Component& owner, PackageDataRequest package,
                                     std::shared_ptr<const EventRecord> mst, Ref<Image> clone,
                                     Ref<GameObject> area) {
  const auto meta = co_await AssetsLoader::LoadSampleAvatarMetaData(package, *mst);
  const std::vector<int> slides = SampleAvatarSlides(SampleAvatarCount(meta));
  std::vector<Ref<CanvasGroup>> groups;
  for (int index = 0; index < std::ssize(slides); ++index) {
    const Ref<GameObject> slide = clone->Object().Clone(area);
    slide->SetName("Slide");
    // The loads are started and not awaited, so the fades can begin before every picture has
    // arrived.
    AssetsLoader::LoadSprite(package, *mst, slide->GetComponent<Image>(),
                             "common/sample_avatars/" + std::to_string(slides[index]) + ".png",
                             owner);
    slide->SetActive(true);
    const Ref<CanvasGroup> group = slide->GetOrAddComponent<CanvasGroup>();
    // Only the first slide starts visible, since the sequence opens by fading it out.
    group->SetAlpha(index == 0 ? 1 : 0);
    groups.push_back(group);
  }
  // A single slide has nothing to fade to and simply stays visible.
  if (groups.size() < 2) co_return;
  _sequence = Sequence(&owner);
  for (int index = 0; index < std::ssize(groups); ++index) {
    const Ref<CanvasGroup> group = groups[index];
    // The group is captured by value because the tweens outlast this routine, and tested because
    // the slide may be destroyed before they end.
    const auto setAlpha = [group](float alpha) {
      if (group) group->SetAlpha(std::min(alpha, 1.f));
    };
    if (index != 0) {
      // Alpha is full once `t` reaches a third, and the clamp holds it there, so the rest of the
      // tween is viewing time: 0.2 gives 0.6, and 0.5 gives 1.5, cut to 1.
      _sequence.Append(Tween::Run(&owner, 4, [setAlpha](float t) { setAlpha(3 * t); }));
    }
    // The last slide repeats the first picture and is not faded out, so the loop ends on the
    // picture it starts with. Four slides make three fades out and three fades in, 3 × 0.5 + 3 × 4
    // = 13.5 seconds a round.
    if (index != std::ssize(groups) - 1) {
      _sequence.Append(Tween::Run(&owner, 0.5f, [setAlpha](float t) { setAlpha(1 - t); }));
    }
  }
  // On a tab that is not shown, fading the slides would only keep the game awake: they wait for
  // the page to show, and then show where the loop stands.
  _sequence.SetLoops(-1).ShownWith(area);
}

}  // namespace meridian::events
