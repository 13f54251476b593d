#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian::story {

class NovelContext;

/// A dialog that holds the story still while it is open.
class IUiModal {
 public:
  virtual ~IUiModal() = default;

  virtual void SetContext(Ref<NovelContext> context) = 0;
  /// Offers a parent, which the dialog need not take.
  virtual void SetParent(Ref<GameObject> parent) = 0;
  virtual void SetCloseCallback(Callback<IUiModal&> modalClosing) = 0;
};

/// The story's user interface, as the loop and the commands see it.
class IUiController {
 public:
  virtual ~IUiController() = default;

  virtual bool IsModal() const = 0;
  virtual bool AreUserInterfacesHidden() const = 0;

  virtual void OpenMessageWindow(bool open) = 0;
  virtual void ClearMessageText() = 0;
  virtual void SetMessageText(const std::string& message) = 0;
  virtual void OpenNameWindow(bool open) = 0;
  virtual void SetNameText(const std::string& nameText) = 0;
  virtual void OpenPagePrompt(bool open) = 0;
  virtual void ShowUserInterfaces() = 0;
  virtual void HideUserInterfaces() = 0;
  /// Counts the dialog as open until it calls its close callback.
  virtual void Modalize(IUiModal& modal) = 0;
  /// A hexadecimal number such as "FF8000". Throws `std::invalid_argument` for anything else.
  virtual void SetBackgroundColor(const std::string& color) = 0;
  virtual void ShowVoiceIcon(const std::string& soundName) = 0;
  virtual void HideVoiceIcon() = 0;
  virtual void ShowTitleText(const std::string& mainTitle, const std::string& subTitle) = 0;
  virtual void HideTitleText() = 0;
  virtual bool IsTitleTextVisible() const = 0;
};

class AbstractUiController : public Component, public IUiController {};

}  // namespace meridian::story
