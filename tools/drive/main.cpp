/*
 * Turns the command line into one run of a journey and its outcome into the exit code: 0 when the
 * journey passes, 1 when it fails or throws. The options write straight into the `JourneyOptions`
 * that `RunJourney` gets, so the defaults set before parsing, such as the seed of 1, stand
 * wherever an option is left out. The environment and the log filter are settled before the script
 * is loaded and the journey runs.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/allocator.h"
#include "server/core/testing/garbled_reads.h"
#include "tools/drive/runner.h"

namespace meridian::drive {
namespace {

int Main(int argc, char** argv) {
  JourneyOptions options{.application = {.engine = {.seed = 1}, .testControls = true}};
  ApplicationOptions& application = options.application;
  std::string file;
  std::string size;

  CLI::App cli("Plays a journey through the game, with no display. See docs/journeys.md.");
  cli.add_option("file", file, "The journey, or - for the standard input")->required();
  cli.add_option(
      "--data-dir", application.engine.dataDir,
      "Instead of a fresh temporary folder; below it a folder for each of several sizes");
  cli.add_option("--size", size, "The screen, as WxH")->check([](const std::string& text) {
    return ParseScreenSize(text) ? "" : "not a size such as 750x1334";
  });
  cli.add_option("--seed", application.engine.seed, "For the game's and the monkey's chance");
  cli.add_option("--server-list", application.serverListUrl, "Instead of the local server");
  cli.add_option("--settings", application.settingsFile, "A JSON file of settings");
  cli.add_option("--screenshots", options.screenshotsDir, "Where to write screenshots");
  CLI::Option* window =
      cli.add_flag("--window", options.window, "Play in a real window, to watch or to take part");
  cli.add_option("--frame-log", options.frameLog, "Write the cost of each frame here")
      ->needs(window);
  cli.add_flag("-v,--verbose", options.verbose, "Print each line and the whole log");
  std::optional<uint32_t> garbledPage;
  cli.add_option("--garble-save-read", garbledPage,
                 "The first read of one page of the players' database, which this picks, comes "
                 "back garbled; the file stays sound");
  // This macro itself returns from `Main` on a bad command line or on `--help`, so nothing below
  // runs with half-read options.
  CLI11_PARSE(cli, argc, argv);
  if (garbledPage) server::GarbleFirstRead("players.sqlite", *garbledPage);

  // SDL reads its video driver from the environment when its video starts, so this has to come
  // before the journey runs. The final 1 overrides a value that the shell had set.
  if (!options.window) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // Looking for a desktop's bus leaks.
  }
  SetLogFilter(options.verbose ? LogLevel::Info : LogLevel::Warning);
  try {
    // What is piped in includes as if it lay among the project's journeys.
    Script script = file == "-" ? ParseScript(std::cin, "tests/journeys/-") : LoadScript(file);
    return RunJourney(std::move(script), options, ParseScreenSize(size)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "FAILED " << error.what() << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace meridian::drive

int main(int argc, char** argv) {
  meridian::SettleAllocator(argv);
  return meridian::drive::Main(argc, argv);
}
