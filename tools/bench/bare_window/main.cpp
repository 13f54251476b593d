// The yardstick for the game's start, its memory and its screens at rest: a window, and one frame
// in it. With a number of seconds, it then sits that long, answering its events, and prints the
// share of a core that it used meanwhile, then its main thread's and how often that woke.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 750, 1334, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::cerr << SDL_GetError() << '\n';
    return 1;
  }
  glClearColor(0.4f, 0.1f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::cerr << "The first picture is shown\n";
  if (argc > 1) {
    using Clock = std::chrono::steady_clock;
    const std::chrono::duration<double> sitting(std::stod(argv[1]));
    // What the main thread has spent, in seconds, and how often it went to sleep of its own accord.
    const auto measureThread = [] {
      rusage use{};
      getrusage(RUSAGE_THREAD, &use);
      const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
      return std::pair(seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_nvcsw);
    };
    const auto [threadBefore, sleepsBefore] = measureThread();
    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    for (SDL_Event event; Clock::now() - start < sitting;) SDL_WaitEventTimeout(&event, 100);
    const std::chrono::duration<double> passed = Clock::now() - start;
    const double spent = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    const auto [threadAfter, sleepsAfter] = measureThread();
    std::cerr << 100 * spent / passed.count() << " percent of a core; the main thread "
              << 100 * (threadAfter - threadBefore) / passed.count() << " percent, waking "
              << static_cast<double>(sleepsAfter - sleepsBefore) / passed.count()
              << " times a second\n";
  }
  std::cerr << std::ifstream("/proc/self/status").rdbuf();
  SDL_Quit();
}
