// The yardstick for the game's start and its memory: a window, and one frame in it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <fstream>
#include <iostream>

int main() {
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
  std::cerr << std::ifstream("/proc/self/status").rdbuf();
  SDL_Quit();
}
