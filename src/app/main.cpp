#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <thread>

#include "app/allocator.h"
#include "app/application.h"
#include "foundation/version.h"
#include "platform/device/browser.h"
#include "platform/device/desktop_alert.h"
#include "platform/graphics/render/driver_loading.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/media/audio_mixer.h"
#include "platform/text/font.h"

namespace meridian {
namespace {

constexpr const char* kTitle = "Meridian";

struct CommandLine {
  ApplicationOptions application;
  std::string size;
  std::optional<int> frames;
};

void Describe(CLI::App& parser, CommandLine& options) {
  const auto checkSize = [](const std::string& text) {
    return ParseScreenSize(text) ? "" : "expected a size such as 750x1334";
  };
  parser.set_version_flag("--version", std::string(kTitle) + " " + GetProjectVersion());
  parser
      .add_option("--server-list", options.application.serverListUrl,
                  "Play on the server with this server list, not on the local one")
      ->type_name("URL");
  parser
      .add_option("--data-dir", options.application.engine.dataDir,
                  "Keep saves and downloads here (default: ~/.local/share/meridian)")
      ->type_name("DIR");
  parser.add_option("--size", options.size, "The window's size and shape, in pixels")
      ->type_name("WxH")
      ->check(checkSize);
  parser
      .add_option("--settings", options.application.settingsFile,
                  "A JSON object of settings that replace the built-in ones")
      ->type_name("FILE");
  parser.add_option("--frames", options.frames, "Quit after this many frames")->type_name("N");
}

void Play(const CommandLine& options) {
  std::optional<DriverLoading> driver;
  std::optional<Window> window;  // It outlives the engine.
  // The window opens on another thread while this one starts the game, and is then drawn from this
  // one; the graphics driver loads on a third meanwhile. On an X display the window opens without
  // GL, and this thread shows the first picture, drawn by the processor, before the driver is
  // loaded; the window's context comes after it. Both threads wait for the data folder, so that a
  // game already open there shows only its dialog.
  std::exception_ptr windowError;
  std::jthread opening;
  ApplicationOptions setup = options.application;
  // The local server opens its HTTP library after the first picture: the dynamic loader opens one
  // library at a time, and the graphics driver would wait for it.
  setup.serverAnswersLater = true;
  setup.onFolderTaken = [&] {
    driver.emplace();
    opening = std::jthread([&] {
      try {
        window.emplace(kTitle, ParseScreenSize(options.size), /*isContextLater=*/true)
            .LetGoOfContext();
      } catch (...) {
        windowError = std::current_exception();
      }
      Window::EndThread();
    });
  };
  Application application(std::move(setup));
  Service<Browser>().UseDesktop();
  // The game's first frame comes first, so that its pictures are decoded while the window opens.
  application.GetEngine().Launch();
  application.GetEngine().Step(0);
  Renderer& renderer = Service<Renderer>();
  renderer.DecodeAhead();
  opening.join();
  if (windowError) std::rethrow_exception(windowError);
  if (window->CanShowPicture()) {
    // The first frame was laid out before the window's shape was known.
    Engine& engine = application.GetEngine();
    const Box area = window->GetScreenArea();
    if (const Vec2 screen = area.ToRect().Size(); screen != engine.GetScreenSize()) {
      engine.SetScreen(screen, engine.GetSafeInsets());
      engine.Step(0);
    }
    if (const std::optional<Bitmap> picture =
            renderer.DrawFirstPicture(window->GetPixelSize(), area)) {
      window->ShowPicture(*picture);
    }
  }
  window->TakeContext();
  WindowLoop loop(*window);
  loop.ShowFirstPicture();
  driver->LetGo();
  if (server::LocalServer* server = application.GetServer()) server->StartAnswering();

  // Without its fonts the game would only log, frame after frame; this says so once and exits.
  Font::Get(FontFamily::Serif, false);
  Service<AudioMixer>().OpenDevice();
  loop.Run(options.frames);
}

}  // namespace
}  // namespace meridian

int main(int argc, char** argv) {
  meridian::SettleAllocator(argv);
  CLI::App parser("Meridian: a romance among the twelve keepers of the hours.", "meridian");
  meridian::CommandLine options;
  meridian::Describe(parser, options);
  CLI11_PARSE(parser, argc, argv);
  try {
    meridian::Play(options);
  } catch (const meridian::FolderInUse& error) {
    // Started from a menu, the game has no terminal to say it in.
    std::cerr << error.what() << '\n';
    meridian::ShowDesktopAlert(meridian::kTitle, error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
