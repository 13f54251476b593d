/*
 * Sets the stage for a journey and shows what is on it: it passes lines to the server, opens
 * scenes, spawns templates, changes the screen and settings, prints the tree of objects and saves
 * pictures. Commands that change objects let two frames pass before the next line, while `tree`
 * and a plain `screenshot` first let the journey settle.
 */
#include "foundation/files.h"
#include "foundation/settings.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/templates/template.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/screenshot.h"
#include "tools/drive/selector.h"
#include "tools/drive/tree.h"

namespace meridian::drive {
namespace {

/// In front of a page and its dialogs.
constexpr int kPreviewOrder = 25;

// Looks once and does not wait, so the target must be there already. Of several matches the first
// is taken.
Ref<GameObject> RequireShown(const std::string& selector) {
  const auto found = Select(selector);
  if (found.empty()) throw Failure(selector + " is not shown");
  return found.front();
}

/// A built-in one, or else a file that the game does not ship.
Template LoadTemplate(const std::string& name) {
  // Any name that ends in .xml is read as a path. The template is then named by that path without
  // its ending: "cards/big.xml" becomes "cards/big".
  if (!name.ends_with(".xml")) return RequireTemplate(name);
  std::string error;
  const Option<std::string> xml = ReadFile(name, &error);
  if (!xml) throw Failure(error);
  return Template::Parse(*xml, name.substr(0, name.rfind('.')));
}

// Serves both `server` and `player`; the line goes on whole, so its first word still tells them
// apart.
void ControlServer(Journey& journey, const Arguments& words) {
  journey.GetServer().Control(words.GetLine());
}

void Screenshot(Journey& journey, const Arguments& words) {
  // `screenshot NAME now` catches a screen in motion, without waiting for it to settle.
  const bool now = words.size() > 1 && words[1] == "now";
  words.RequireAtMost(now ? 2 : 1);
  if (!now) journey.Settle();
  // With a frame log no picture is saved here, but the journey has settled all the same.
  if (journey.GetOptions().frameLog.empty()) SaveScreenshot(journey, words[0]);
}

void Tree(Journey& journey, const Arguments& words) {
  journey.Settle();
  const Ref<GameObject> root = words.size() > 0 ? RequireShown(words[0]) : Ref<GameObject>();
  fmt::print("scene {}\n{}", World::Get().GetActiveSceneName(), DescribeTree(root));
  std::fflush(stdout);
}

void Open(Journey& journey, const Arguments& words) {
  // Checked before the preview begins, so a wrong name changes nothing.
  if (!World::SceneExists(words[0])) throw Failure("there is no such scene");
  journey.BeginPreview();
  World::Get().LoadScene(words[0]);
  journey.Step(2);
}

void Spawn(Journey& journey, const Arguments& words) {
  journey.BeginPreview();
  // Later spawns find this stage again and share it.
  Ref<GameObject> stage = World::Get().Find("Preview");
  if (!stage) {
    stage = GameObject::Create("Preview");
    stage->AddComponent<Canvas>()->SetSortingOrder(kPreviewOrder);
  }
  const Ref<GameObject> root = LoadTemplate(words[0]).Instantiate(stage);
  // A template with a canvas of its own becomes a root, so it is not nested in the stage's canvas.
  if (root->GetComponent<Canvas>()) root->SetParent({});
  journey.Step(2);
}

// Goes by the object's name, not by a selector, and takes the first match, root by root. `activate
// NAME off` hides it.
void Activate(Journey& journey, const Arguments& words) {
  for (const Ref<GameObject>& root : World::Get().GetRoots()) {
    const Ref<GameObject> found =
        root->GetName() == words[0] ? root : root->FindDescendant(words[0]);
    if (!found) continue;
    found->SetActive(!words.Has("off"));
    return journey.Step(2);
  }
  throw Failure("there is no such object");
}

// `call TARGET HANDLER [VALUE]`: without a value the handler gets an empty Argument.
void Call(Journey& journey, const Arguments& words) {
  const Argument argument = words.size() > 2 ? Argument(words[2]) : Argument();
  if (!RequireShown(words[0])->SendMessage(words[1], argument)) {
    throw Failure("it has no such handler");
  }
  journey.Step(2);
}

// Keeps the insets, as Notch keeps the size, so the two lines may come in either order.
void Resize(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const auto size = ParseScreenSize(words[0]);
  if (!size) throw Failure("that is no size");
  Engine::Get().SetScreen(Vec2(size->width, size->height), Engine::Get().GetSafeInsets());
}

void Notch(Journey&, const Arguments& words) {
  const Insets insets{.top = words.GetNumber(0), .bottom = words.GetNumber(1)};
  Engine::Get().SetScreen(Engine::Get().GetScreenSize(), insets);
}

/// `setting NAME VALUE`: as a settings file would give it, for the rest of this process.
void ChangeSetting(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  OverrideSetting(words[0], words[1]);
}

constexpr Command::Kind kSetUp = Command::Kind::SetUp;

const Command kCommands[] = {
    {"launch", [](Journey&, const Arguments&) {}},
    {"server", ControlServer, kSetUp},
    {"player", ControlServer, kSetUp},
    {"screenshot", Screenshot},
    {"tree", Tree},
    {"open", Open, kSetUp},
    {"spawn", Spawn, kSetUp},
    {"activate", Activate},
    {"call", Call},
    {"size", Resize, kSetUp},
    {"notch", Notch, kSetUp},
    {"setting", ChangeSetting, kSetUp},
    // A build without the menu passes the journey by before it starts.
    {"needs debug-menu", [](Journey&, const Arguments&) {}, kSetUp},
};

}  // namespace
}  // namespace meridian::drive
