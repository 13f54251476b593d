#pragma once

#include <optional>
#include <string>

#include "story/driver/backlog/text_log.h"
#include "story/driver/novel_command.h"
#include "story/driver/text/typematic.h"

namespace meridian::story {

/// Types a message, with its speaker and voice. An empty message closes the window.
class TextCommand : public INovelCommand {
 public:
  TextCommand() = default;
  TextCommand(TextIdentity id, Option<std::string> speakerName, Option<std::string> message,
              Option<std::string> voiceName);

  bool IsBusy() const override { return _typematic && _typematic->IsBusy(); }
  void Start(NovelContext& context) override;
  void Update(NovelContext& context) override;
  void Flush(NovelContext& context) override;

 private:
  Option<TextIdentity> _identity;
  Option<std::string> _speakerName;
  std::string _message;
  Option<std::string> _voiceName;
  std::optional<Typematic> _typematic;
};

/// Shows the chapter's title, unless one is shown already; made without texts, it hides it.
class TitleCommand : public INovelCommand {
 public:
  TitleCommand() = default;
  TitleCommand(std::string mainTitle, std::string subTitle)
      : _show(true), _mainTitle(std::move(mainTitle)), _subTitle(std::move(subTitle)) {}

  void Start(NovelContext& context) override;

 private:
  bool _show = false;
  std::string _mainTitle;
  std::string _subTitle;
};

/// Shows the message window, or hides it with the name plate and the page prompt.
class WindowCommand : public INovelCommand {
 public:
  explicit WindowCommand(bool showWindow = false) : _showWindow(showWindow) {}

  void Start(NovelContext& context) override;

 private:
  bool _showWindow;
};

}  // namespace meridian::story
