/*
 * Runs the local server as a program of its own. The command line fills a ServerOptions, Serve
 * builds the server from it and prints the server list's address, and the process then lasts until
 * a stop signal or, with test controls, the end of standard input. Either way Serve returns
 * normally, so the server's destructor runs.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/local_server.h"

namespace {

using meridian::server::LocalServer;
using meridian::server::ServerOptions;

// Answers each line with one line, in order, and a failing control does not end the loop.
// std::endl flushes, so a program that reads through a pipe gets the reply before it sends the
// next line.
void RunControls(LocalServer& server, std::istream& lines) {
  for (std::string line; std::getline(lines, line);) {
    try {
      server.Control(line);
      std::cout << "ok" << std::endl;
    } catch (const std::exception& error) {
      std::cout << "error: " << error.what() << std::endl;
    }
  }
}

void Serve(const ServerOptions& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked before the server's threads start, so that only the wait below receives them.
  if (!options.testControls) pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Comes before the server, which may make the data folder and its files.
  meridian::MakeNewFilesPrivate();
  LocalServer server(options);
  std::cout << server.GetServerListUrl() << std::endl;
  if (options.testControls) return RunControls(server, std::cin);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  // The default is found from the program's own place, not the working directory:
  // /opt/m/bin/server gives /opt/m/content.
  options.contentFolder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";

  CLI::App app(
      "Meridian's local server. Prints the address to give to the game's --server-list, which "
      "holds a secret that is new at each start.");
  app.add_option("--data-dir", options.dataFolder, "Where the players are kept")->required();
  app.add_option("--content", options.contentFolder, "The built content to serve")
      ->check(CLI::ExistingDirectory);
  // 0 cannot be given here; it stays in the options when the flag is left out, and means the last
  // run's port.
  app.add_option("--port", options.port, "The loopback port (default: that of the last run)")
      ->check(CLI::Range(1, 65535));
  app.add_flag("--refuse-stand-in-store", options.refusesStandInStore,
               "Sell no gems through the desktop's stand-in store, which asks for no money: for a "
               "server that others share");
  app.add_flag("--test-controls", options.testControls,
               "Read test controls from standard input, and stop at its end");
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(options);
  } catch (const std::exception& error) {
    // Errors go to standard error, as standard output is for the address and the controls'
    // replies.
    std::cerr << "meridian-server: " << error.what() << '\n';
    return 1;
  }
}
