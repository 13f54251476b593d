#pragma once

#include <vector>
#include "platform/input/pointer_handlers.h"
#include "story/driver/ui_controller.h"

namespace meridian {
class Camera;
class Toggle;
}  // namespace meridian

namespace meridian::story {

class NovelNameWindow;
class NovelPagePrompt;
class NovelWindow;
class TitleView;
class VoiceIndicator;

/// The story's user interface. Its object takes the touches that no control takes.
class NovelUiController : public AbstractUiController, public IPointerPressHandler {
 public:
  static void Describe(Schema<NovelUiController>& schema);

  bool IsModal() const override { return _modalCount > 0; }
  bool AreUserInterfacesHidden() const override { return _isUiHiddenTemprary; }
  void OpenMessageWindow(bool open) override;
  void ClearMessageText() override { SetMessageText(""); }
  void SetMessageText(const std::string& message) override;
  void OpenNameWindow(bool open) override;
  void SetNameText(const std::string& nameText) override;
  void OpenPagePrompt(bool open) override;
  void ShowUserInterfaces() override;
  void HideUserInterfaces() override;
  void Modalize(IUiModal& modal) override;
  void SetBackgroundColor(const std::string& color) override;
  void ShowVoiceIcon(const std::string& soundName) override;
  void HideVoiceIcon() override;
  void ShowTitleText(const std::string& mainTitle, const std::string& subTitle) override;
  void HideTitleText() override;
  bool IsTitleTextVisible() const override;

  void OnPointerDown(const PointerEvent& event) override;
  /// The screen stays awake while pages turn by themselves.
  void SetAutoPagingMode(bool on);
  void OnTogglePagingMode();

 private:
  void Awake() override;
  void ModalClosing(IUiModal& modal);

  Ref<NovelContext> _context;
  Ref<Camera> _camera;
  Ref<NovelWindow> _window;
  Ref<NovelNameWindow> _nameWindow;
  Ref<NovelPagePrompt> _pagePrompt;
  Ref<VoiceIndicator> _voiceIndicator;
  Ref<Toggle> _autoModeToggle;
  /// The buttons, which go with the windows when those are hidden.
  Ref<GameObject> _menu;
  Ref<GameObject> _debugSkipButton;
  Ref<TitleView> _titleView;
  Event<> _onPointerClickDelegate;

  bool _isUiHiddenTemprary = false;
  /// What was visible when the interface was hidden.
  std::vector<Ref<GameObject>> _hiddenParts;
  int _modalCount = 0;
};

}  // namespace meridian::story
