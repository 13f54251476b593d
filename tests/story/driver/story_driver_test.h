#pragma once

#include <deque>
#include <vector>

#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "story/driver/commands/text_commands.h"
#include "story/driver/commands/wait_commands.h"
#include "story/driver/story_driver.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian::story {

/// Hands out a list of commands, and records what it is told.
struct CommandList : ICommandProvider {
  void OnSelectChoices(const SelectItemValue& item) override { answers.push_back(item.Text); }
  void OnAbort() override { ++aborts; }
  CommandPtr GetCommand() override {
    if (commands.empty()) return nullptr;
    CommandPtr next = std::move(commands.front());
    commands.pop_front();
    return next;
  }

  std::deque<CommandPtr> commands;
  std::vector<std::string> answers;
  int aborts = 0;
};

/// The real driver template, tapped through the real hit test.
class StoryDriverTest : public ControlsTest {
 protected:
  StoryDriverTest() {
    driver->SetCommandProvider(list);
    context.BlackBoard.Set("NAME", "小鈴");
    Step();
  }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    list->commands.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*list->commands.back());
  }
  void AddPage(std::string message, Option<std::string> speaker = {},
               Option<std::string> voice = {}) {
    Add<TextCommand>(TextIdentity{message}, speaker, message, voice);
    Add<WaitUserInteractionCommand>();
  }

  /// The first active object of that name, in the driver or in a dialog.
  static Ref<GameObject> Shown(std::string_view name) { return World::Get().Find(name); }
  static std::string TextOf(std::string_view name) {
    return Shown(name)->GetComponent<Text>()->GetText();
  }
  void Touch(std::string_view name = "StoryScreen") {
    Point(Kind::Down, GetScreenRect(*Shown(name)).Center());
    Point(Kind::Up, Input::GetPointerPosition());
  }
  /// Also lets the fade or clip that follows run out.
  void Press(std::string_view name) {
    Touch(name);
    Advance(0.5f);
  }

  Ref<StoryDriver> driver = Instantiate<StoryDriver>(StoryDriver::kTemplate);
  NovelContext& context = driver->GetContext();
  std::shared_ptr<CommandList> list = std::make_shared<CommandList>();
};

}  // namespace meridian::story
