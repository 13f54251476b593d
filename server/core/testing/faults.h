#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian::server {

/// Something that a test wants to go wrong with a request.
struct Fault {
  enum class Kind {
    Refuse,        // HTTP 400 with the status code `value`
    HttpStatus,    // the HTTP status `value`
    Drop,          // the connection breaks in the middle of the reply
    Lose,          // the batch runs and is kept, and then the connection breaks as for Drop
    Garble,        // HTTP 200 with a body that is not what was asked for
    Delay,         // the reply comes `value` milliseconds late
    Hold,          // the reply stalls half way
    Unsuccessful,  // HTTP 200 with a header status other than "200"
    Omit,          // the reply has no entry for the action
    Replace,       // the action's data is `value`
    Scramble,      // the action runs, but each value in its data has the wrong type
    EndEvent,      // the event whose code is `value` ends just before the batch is answered
  };

  Kind kind;
  /// An action, "*" for any action, or the beginning of a file's path.
  std::string target;
  Json value = {};
  bool isLasting = false;
  /// So many matching requests are answered well first.
  int sparedCount = 0;

  bool Matches(const std::string& action) const;
};

/// The faults that apply to one HTTP request.
struct Faults {
  const Fault* Find(Fault::Kind kind) const;
  const Fault* Find(Fault::Kind kind, const std::string& action) const;

  std::vector<Fault> list;
};

/// Takes, for each action, the oldest fault that matches it. Lasting faults stay planned.
Faults TakeFaults(std::vector<Fault>& planned, const std::vector<std::string>& actions);

/// The replies that are being kept back. Safe on any thread.
class Holds {
 public:
  /// Blocks until `ReleaseAll`, or until `isWanted` says no.
  void Wait(const std::function<bool()>& isWanted);
  void ReleaseAll();
  int GetCount() const;

 private:
  mutable std::mutex _mutex;
  std::set<int> _held;
  int _lastTicket = 0;
};

}  // namespace meridian::server
