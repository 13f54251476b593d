/*
 * Plays story commands that a caller queues, through a `StoryDriver` of its own. `Create` builds
 * the driver and starts `Prepare`, which fetches the effect master and the packages, hands the
 * image and animation loaders to the driver's context and only then connects the queue. Commands
 * can therefore be added at once: they wait until the loading is done and are then taken from the
 * front, one at a time.
 */
#include "tools/drive/rehearsal.h"

#include "net/request.h"
#include "resources/resource_data_manager.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/driver/commands/text_commands.h"
#include "story/driver/stage/animations/ss_animation.h"

namespace meridian::drive {
namespace {

using story::ImagePosition;
using story::LayerCommand;

constexpr float kBackgroundHeight = 1334;

std::vector<story::SSAnimationInfo> ReadEffects(const Json& master) {
  std::vector<story::SSAnimationInfo> infos;
  for (const Json& element : master.Elements()) {
    // An element that is not an object is read as an empty row, so it does not stop the rest.
    const JsonObject row = element.AsObject().GetOrElse(JsonObject());
    infos.push_back({row.GetAsString("sprite_animation_cd"), row.GetAsString("prefab_name"),
                     row.GetAsString("animation_name"), row.GetAsInt("loop_count")});
  }
  return infos;
}

}  // namespace

Ref<Rehearsal> Rehearsal::Create() {
  const auto rehearsal = GameObject::Create("Rehearsal")->AddComponent<Rehearsal>();
  rehearsal->_driver =
      Instantiate<story::StoryDriver>(story::StoryDriver::kTemplate, rehearsal->Object());
  // `_driver` has to be set by now, as `Prepare` uses it once the loading is done.
  rehearsal->StartRoutine(rehearsal->Prepare());
  return rehearsal;
}

Routine Rehearsal::Prepare() {
  const NotPackageTextureStoryBg backgrounds;
  const PackageTextureStoryCutin cutIns;
  const PackagePrefabStoryChara keepers;
  const PackagePrefabStoryEffect effects;
  const auto reply = co_await RequestMaster(this, {"story/effect"});
  // Without the master data or the packages the queue is never connected, so added commands just
  // stay in it.
  if (!reply || !co_await LoadPackage({backgrounds, cutIns, keepers, effects})) co_return;

  const auto pictures = Object().AddComponent<story::RawImageLoaderFactory>();
  pictures->SetPackateDataRequest("bg", backgrounds);
  pictures->SetPackateDataRequest("cutin", cutIns);
  const auto characters = Object().AddComponent<story::CharacterImageLoaderFactory>();
  characters->SetPackateDataRequest(keepers);
  const auto animations = Object().AddComponent<story::SSAnimationLoaderFactory>();
  animations->SetPackageDataRequest(effects);
  animations->SetEffectMaster(ReadEffects(reply->GetData("story/effect")));

  story::NovelContext& context = _driver->GetContext();
  context.RawImageLoaderFactory = pictures;
  context.CharacterImageLoaderFactory = characters;
  context.AnimationLoaderFactory = animations;
  _driver->SetCommandProvider(_queue);
}

void Rehearsal::AddBackground(const std::string& image,
                              std::vector<story::CharaImageParam> keepers) {
  Add<story::ImageCommand>("bg", "bg", "/" + image + ".jpg", 0, ImagePosition::Origin, 1,
                           kBackgroundHeight, true);
  if (!keepers.empty()) Add<story::CharaImageCommand>(std::move(keepers));
  // A name such as `still_01` is fitted by height, any other by `AspectOptimize`.
  Add<LayerCommand>("bg", image.starts_with("still") ? LayerCommand::Kind::AspectHeightFit
                                                     : LayerCommand::Kind::AspectOptimize);
  Add<LayerCommand>("bg", LayerCommand::Kind::SetPosition);
  // Comes last, so that the layer is fitted and placed before it is shown.
  Add<LayerCommand>("bg", LayerCommand::Kind::Show);
}

void Rehearsal::AddCutIn(const std::string& name) {
  Add<story::ImageCommand>("cutin", "cutin", "/cutin/" + name + ".png", 0,
                           ImagePosition::Origin.OverrideYPosition(0.5f), 1, 0, false);
}

void Rehearsal::AddText(const std::string& speaker, const std::string& message) {
  Add<story::WindowCommand>(true);
  Add<story::TextCommand>(story::TextIdentity{}, speaker, message, Option<std::string>());
}

story::CharaImageParam Rehearsal::Keeper(const std::string& layer, const std::string& code,
                                         const std::string& expression) {
  // Any name but `center` and `left` gets 15, an unknown one included.
  const int zIndex = layer == "center" ? 5 : layer == "left" ? 10 : 15;
  return {layer, "keeper_" + code + "_stand_a", expression, zIndex, ImagePosition::Origin, 1, true};
}

story::CommandPtr Rehearsal::Queue::GetCommand() {
  // Set by a call that finds nothing, not by the one that takes the last command. With one command
  // queued, the first call returns it and leaves this false; the second returns null and makes it
  // true.
  isDrained = commands.empty();
  if (isDrained) return nullptr;
  story::CommandPtr command = std::move(commands.front());
  commands.pop_front();
  return command;
}

}  // namespace meridian::drive
