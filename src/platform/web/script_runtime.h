#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct duk_hthread;

namespace meridian {

/// Runs ECMAScript 5 within limits of time and memory. A script's only way out is the global
/// function `host`, which takes texts and answers a text or null.
class ScriptRuntime {
 public:
  using Host = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;

  explicit ScriptRuntime(Host host);
  ScriptRuntime(const ScriptRuntime&) = delete;
  ScriptRuntime& operator=(const ScriptRuntime&) = delete;
  ~ScriptRuntime();

  /// Answers what went wrong, if anything. After a script that ran out of time, no other runs.
  std::optional<std::string> Run(const std::string& script);

 private:
  static void* Reallocate(void* runtime, void* block, std::size_t size);
  static int CallHost(duk_hthread* context);
  bool AskHost(duk_hthread* context) noexcept;

  Host _host;
  duk_hthread* _context = nullptr;
  std::size_t _memoryInUse = 0;
  std::optional<std::string> _answer;
  bool _stopped = false;
};

}  // namespace meridian
