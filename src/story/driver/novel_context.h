#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"
#include "story/driver/async_commands.h"
#include "story/driver/backlog/text_log.h"
#include "story/driver/black_board.h"
#include "story/driver/text_speed.h"
#include "story/driver/ui_controller.h"

namespace meridian {
class ISoundSubSystem;
}

namespace meridian::story {

class AbstractAnimationLoaderFactory;
class AbstractImageLoaderFactory;
class AnimationManager;
class LayerManager;
class ParticleManager;

/// `Skip` and `SkipAll` behave alike.
enum class SkipMode { Off = 0, Skip = 1, SkipAll = 2 };

/// Everything that the commands of a running story share.
class NovelContext : public Component {
 public:
  static void Describe(Schema<NovelContext>& schema);

  IUiController& GetUiController() const { return *_uiController; }
  LayerManager& GetLayerManager() const { return *_layerManager; }
  ParticleManager& GetParticleManager() const { return *_particleManager; }
  /// Made on first use, on the `AnimationLoaderFactory` of that moment.
  AnimationManager& GetAnimationManager();
  const Template& GetTextLogDialogPrefab() const { return _textLogDialogPrefab; }
  const Template& GetSelectItemDialogPrefab() const { return _selectItemDialogPrefab; }

  void SetCommandProvider(std::shared_ptr<ICommandProvider> provider) {
    CommandProvider = std::move(provider);
  }
  /// Clamped to the speeds that a player may choose.
  void SetTextSpeed(int textSpeedValue) { Speed = NovelTextSpeedExtension::Clamp(textSpeedValue); }
  bool IsSkipping() const { return SkipMode != story::SkipMode::Off; }

  TextSpeed Speed = TextSpeed::Normal;
  bool AutoPagingMode = false;
  story::SkipMode SkipMode = story::SkipMode::Off;
  /// Set by `PauseCommand`, and cleared by whoever asked for the pause.
  bool IsPaused = false;

  // Filled in by the story's player before it sets the provider.
  Ref<AbstractImageLoaderFactory> CharacterImageLoaderFactory;
  Ref<AbstractImageLoaderFactory> RawImageLoaderFactory;
  Ref<AbstractAnimationLoaderFactory> AnimationLoaderFactory;
  Template SettingDialogPrefab;
  std::shared_ptr<ICommandProvider> CommandProvider;

  /// The application's, from creation on.
  ISoundSubSystem* SoundSystem = nullptr;
  story::TextLog TextLog;
  story::TextIdentityLog TextIdentityLog;
  story::BlackBoard BlackBoard;
  story::AsyncCommands AsyncCommands;
  Event<> OnSelectionDialogOpen;

 private:
  void Awake() override;

  Ref<AbstractUiController> _uiController;
  Ref<LayerManager> _layerManager;
  Ref<ParticleManager> _particleManager;
  std::shared_ptr<AnimationManager> _animationManager;
  Template _textLogDialogPrefab;
  Template _selectItemDialogPrefab;
};

}  // namespace meridian::story
