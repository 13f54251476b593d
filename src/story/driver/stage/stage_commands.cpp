/*
 * Carries out the script's stage commands by looking up a layer or manager in the context and
 * passing the request on. A layer that is not found, or lacks the needed ability, makes the
 * command do nothing. Only starting an animation takes time: it marks the command busy, and Update
 * polls until loading ends.
 */
#include "story/driver/stage/stage_commands.h"

#include "story/driver/stage/animations/animation_manager.h"
#include "story/driver/stage/layers/background_layer.h"
#include "story/driver/stage/layers/particle_manager.h"

namespace meridian::story {

void BackgroundColorCommand::Start(NovelContext& context) {
  context.GetUiController().SetBackgroundColor(_color);
}

void ClearCharacterCommand::Start(NovelContext& context) {
  if (auto* layer = context.GetLayerManager().Find<IImageLayer>(_layerName)) layer->Clear();
}

void LayerCommand::Start(NovelContext& context) {
  ILayer* layer = context.GetLayerManager().Find<ILayer>(_layerName);
  if (!layer) return;
  auto* background = dynamic_cast<BackgroundLayer*>(layer);
  switch (_commandKind) {
    case Kind::Show:
      return layer->Show();
    case Kind::Hide:
      return layer->Hide();
    case Kind::Clear:
      // Resets position, scale and colour too where the layer has them, whereas
      // ClearCharacterCommand removes only the image.
      return ClearLayerService::Clear(*layer);
    case Kind::SetPosition:
      if (auto* imageLayer = dynamic_cast<IImageLayer*>(layer)) {
        // The present z is passed along with the new position; an empty layer reports 0.
        PlaceImage(*imageLayer, _position, imageLayer->GetPosition().z);
      }
      return;
    case Kind::AspectOptimize:
      if (background) background->OptimizeAspect();
      return;
    case Kind::AspectHeightFit:
      if (background) background->ExpandAspect();
      return;
    case Kind::ResetScale:
      if (auto* scaled = dynamic_cast<ITransformableLayer*>(layer)) scaled->SetScale({1, 1, 1});
      return;
  }
}

void ParticleCommand::Start(NovelContext& context) {
  // A command without an id removes all the effects.
  if (!_particleId) return context.GetParticleManager().RemoveAll();
  context.GetParticleManager().Add(*_particleId);
}

void AnimationCommand::Start(NovelContext& context) {
  // Without an animation id the command stops its channel and has nothing to wait for.
  if (!_animationId) return context.GetAnimationManager().Stop(_channelId);
  context.GetAnimationManager().Start(_channelId, *_animationId, _position);
  _isBusy = true;
}

void AnimationCommand::Update(NovelContext& context) {
  // Once loading has ended the flag stays false, so a later load on the same channel does not make
  // this command busy again.
  if (_isBusy) _isBusy = context.GetAnimationManager().IsLoading(_channelId);
}

}  // namespace meridian::story
