#include "platform/web/script_runtime.h"

#include <duktape.h>
#include <malloc.h>

#include <cstdlib>
#include <ctime>

#include "foundation/text/unicode.h"

namespace meridian {
namespace {

constexpr double kTimeLimit = 1.0;
constexpr std::size_t kMemoryLimit = 32 << 20;

// Processor time, so that a busy machine does not stop a sound script.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One of the interpreter's hooks takes no argument, so it cannot be given a runtime.
thread_local double deadline = 0;

void StartClock() { deadline = ThreadSeconds() + kTimeLimit; }

/// The interpreter keeps a character beyond 16 bits as two surrogates of three bytes each.
std::string FromScriptText(std::string_view text) {
  const auto surrogateAt = [&](std::size_t i) -> char16_t {
    if (i + 2 >= text.size() || text[i] != '\xED' || (text[i + 1] & 0xE0) != 0xA0) return 0;
    return 0xD000 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
  };
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    std::u16string units;
    for (; surrogateAt(i); i += 3) units += surrogateAt(i);
    if (units.empty()) {
      result += text[i++];
    } else {
      result += ToUtf8(units);
    }
  }
  return result;
}

}  // namespace

extern "C" int MeridianScriptIsOverdue() { return ThreadSeconds() > deadline; }

ScriptRuntime::ScriptRuntime(Host host) : _host(std::move(host)) {
  StartClock();
  _context = duk_create_heap(
      [](void* runtime, std::size_t size) { return Reallocate(runtime, nullptr, size); },
      &Reallocate, [](void* runtime, void* block) { Reallocate(runtime, block, 0); }, this,
      nullptr);
  if (!_context) throw std::bad_alloc();
  // The interpreter's own object offers finalizers and raw pointers, which no page needs.
  duk_push_undefined(_context);
  duk_put_global_string(_context, "Duktape");
  duk_push_c_function(_context, &CallHost, DUK_VARARGS);
  duk_put_global_string(_context, "host");
}

ScriptRuntime::~ScriptRuntime() { duk_destroy_heap(_context); }

std::optional<std::string> ScriptRuntime::Run(const std::string& script) {
  if (_stopped) return std::nullopt;
  StartClock();
  std::optional<std::string> error;
  if (duk_peval_lstring(_context, script.data(), script.size()) != 0) {
    _stopped = MeridianScriptIsOverdue();
    error = _stopped ? "the script ran too long and was stopped" : duk_safe_to_string(_context, -1);
  }
  duk_pop(_context);
  return error;
}

void* ScriptRuntime::Reallocate(void* runtime, void* block, std::size_t size) {
  std::size_t& inUse = static_cast<ScriptRuntime*>(runtime)->_memoryInUse;
  const std::size_t others = inUse - malloc_usable_size(block);
  if (size == 0) {
    std::free(block);
    inUse = others;
    return nullptr;
  }
  if (size > kMemoryLimit || others + size > kMemoryLimit) return nullptr;
  void* moved = std::realloc(block, size);
  if (moved) inUse = others + malloc_usable_size(moved);
  return moved;
}

// The interpreter throws by long jump, so this frame holds nothing that needs a destructor.
int ScriptRuntime::CallHost(duk_context* context) {
  duk_memory_functions memory{};
  duk_get_memory_functions(context, &memory);
  auto& self = *static_cast<ScriptRuntime*>(memory.udata);
  for (duk_idx_t i = 0; i < duk_get_top(context); ++i) duk_to_string(context, i);
  if (!self.AskHost(context)) return DUK_RET_ERROR;
  if (self._answer) {
    duk_push_lstring(context, self._answer->data(), self._answer->size());
  } else {
    duk_push_null(context);
  }
  return 1;
}

bool ScriptRuntime::AskHost(duk_context* context) noexcept {
  try {
    std::vector<std::string> arguments;
    for (duk_idx_t i = 0; i < duk_get_top(context); ++i) {
      arguments.push_back(FromScriptText(duk_get_string_default(context, i, "")));
    }
    _answer = _host(arguments);
    // Bytes that are not UTF-8 could spell the interpreter's hidden property names.
    if (_answer) _answer = ToUtf8(ToUtf32(*_answer));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace meridian
