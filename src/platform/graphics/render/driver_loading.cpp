#include "platform/graphics/render/driver_loading.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/log.h"
#include "platform/graphics/render/glx_protocol.h"
#include "platform/io/shared_libraries.h"

namespace meridian {
namespace {

using namespace glx;

/// The few calls of the display's library and of its GL that reach the driver.
struct Calls {
  int (*initThreads)() = nullptr;
  void* (*openDisplay)(const char* name) = nullptr;
  int (*defaultScreen)(void* display) = nullptr;
  int (*closeDisplay)(void* display) = nullptr;
  int (*freeData)(void* data) = nullptr;
  const char* (*queryExtensions)(void* display, int screen) = nullptr;
  int (*queryVersion)(void* display, int* major, int* minor) = nullptr;
  void* (*getProcAddress)(const unsigned char* name) = nullptr;
};

/// Nothing unless the window will open on an X server, through the same GL library as SDL's.
std::optional<Calls> FindCalls() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = chosen ? chosen : "";
  if ((!driver.empty() && driver != "x11") || !std::getenv("DISPLAY")) return {};
  constexpr std::array kLibraries = {"libX11.so.6", "libGL.so.1"};
  std::vector<void*> libraries;
  Calls calls;
  if (!OpenLibraries(kLibraries, libraries) ||
      !FindSymbol(libraries, "XInitThreads", calls.initThreads) ||
      !FindSymbol(libraries, "XOpenDisplay", calls.openDisplay) ||
      !FindSymbol(libraries, "XDefaultScreen", calls.defaultScreen) ||
      !FindSymbol(libraries, "XCloseDisplay", calls.closeDisplay) ||
      !FindSymbol(libraries, "XFree", calls.freeData) ||
      !FindSymbol(libraries, "glXQueryExtensionsString", calls.queryExtensions) ||
      !FindSymbol(libraries, "glXQueryVersion", calls.queryVersion) ||
      !FindSymbol(libraries, "glXGetProcAddressARB", calls.getProcAddress)) {
    return {};
  }
  return calls;
}

/// A process's first shader compilation readies the compiler's built-in functions, which then
/// serve every context, the window's too; that takes some milliseconds of the first frame, unless
/// a context of this thread's own has compiled first. It draws into a pixel buffer of its own, and
/// asks only for what the server says that it offers, since a refusal would end the process.
class FirstCompilation {
 public:
  FirstCompilation(const Calls& calls, void* display, int screen, const char* extensions)
      : _calls(calls), _display(display) {
    if (!extensions || !FindFunctions(extensions)) return;
    constexpr std::array<int, 5> kConfig = {kDrawableType, kPbufferBit, kRenderType, kRgbaBit, 0};
    int count = 0;
    void** configs = _functions.chooseConfig(display, screen, kConfig.data(), &count);
    if (!configs) return;
    if (count > 0) {
      constexpr std::array<int, 5> kSize = {kPbufferWidth, 1, kPbufferHeight, 1, 0};
      _surface = _functions.createPbuffer(display, configs[0], kSize.data());
      constexpr std::array<int, 7> kVersion = {kMajorVersion, 2, kMinorVersion, 0, kProfileMask,
                                               kEsProfileBit, 0};
      if (_surface) {
        _context = _functions.createContext(display, configs[0], nullptr, 1, kVersion.data());
      }
    }
    calls.freeData(configs);
    if (_context && _functions.makeCurrent(display, _surface, _surface, _context)) {
      _isCurrent = true;
      if (Compile()) LogInfo("The graphics driver has compiled a first shader beside the window");
    }
  }
  FirstCompilation(const FirstCompilation&) = delete;

  ~FirstCompilation() {
    if (_isCurrent) _functions.makeCurrent(_display, 0, 0, nullptr);
    if (_context) _functions.destroyContext(_display, _context);
    if (_surface) _functions.destroyPbuffer(_display, _surface);
  }

 private:
  struct Functions {
    void** (*chooseConfig)(void* display, int screen, const int* attributes, int* count) = nullptr;
    unsigned long (*createPbuffer)(void* display, void* config, const int* attributes) = nullptr;
    void (*destroyPbuffer)(void* display, unsigned long surface) = nullptr;
    void* (*createContext)(void* display, void* config, void* shared, int direct,
                           const int* attributes) = nullptr;
    void (*destroyContext)(void* display, void* context) = nullptr;
    int (*makeCurrent)(void* display, unsigned long draw, unsigned long read,
                       void* context) = nullptr;
  };

  template <class Function>
  bool Find(const char* name, Function& function) {
    function = reinterpret_cast<Function>(
        _calls.getProcAddress(reinterpret_cast<const unsigned char*>(name)));
    return function != nullptr;
  }

  /// Frame buffer configurations and their pixel buffers came with GLX 1.3.
  bool FindFunctions(std::string_view extensions) {
    int major = 0;
    int minor = 0;
    return _calls.queryVersion(_display, &major, &minor) && (major > 1 || minor >= 3) &&
           HasExtension(extensions, "GLX_ARB_create_context") &&
           HasExtension(extensions, "GLX_EXT_create_context_es2_profile") &&
           Find("glXChooseFBConfig", _functions.chooseConfig) &&
           Find("glXCreatePbuffer", _functions.createPbuffer) &&
           Find("glXDestroyPbuffer", _functions.destroyPbuffer) &&
           Find("glXCreateContextAttribsARB", _functions.createContext) &&
           Find("glXDestroyContext", _functions.destroyContext) &&
           Find("glXMakeContextCurrent", _functions.makeCurrent);
  }

  /// Answers whether it linked.
  static bool Compile() {
    constexpr std::array<const char*, 2> kSources = {
        "attribute vec2 aPosition;\n"
        "void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }\n",
        "precision mediump float;\n"
        "uniform sampler2D uPicture;\n"
        "void main() { gl_FragColor = texture2D(uPicture, vec2(0.5)); }\n"};
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
      const GLuint shader = glCreateShader(stage);
      glShaderSource(shader, 1, &kSources[stage == GL_FRAGMENT_SHADER], nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glDeleteProgram(program);
    return linked == GL_TRUE;
  }

  const Calls& _calls;
  void* _display;
  Functions _functions;
  unsigned long _surface = 0;
  void* _context = nullptr;
  bool _isCurrent = false;
};

}  // namespace

DriverLoading::DriverLoading() {
  const std::optional<Calls> calls = FindCalls();
  if (!calls) return;
  // The window's thread and this one each use the display's library, which must know that before
  // either does.
  if (!calls->initThreads()) return;
  _thread = std::jthread([this, calls = *calls] {
    void* display = calls.openDisplay(nullptr);
    if (!display) return;
    {
      // The first question for a screen's GL loads its driver.
      const int screen = calls.defaultScreen(display);
      const FirstCompilation compilation(calls, display, screen,
                                         calls.queryExtensions(display, screen));
      // Closed at once, the connection would take the driver with it.
      _isWindowOpen.wait();
    }
    calls.closeDisplay(display);
  });
}

DriverLoading::~DriverLoading() { LetGo(); }

void DriverLoading::LetGo() {
  if (!std::exchange(_isLetGo, true)) _isWindowOpen.count_down();
}

}  // namespace meridian
