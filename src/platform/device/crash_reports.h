#pragma once

#include <string>

namespace meridian {

/// The desktop's stand-in for the crash-report service: it keeps the id and contacts nobody.
class CrashReports {
 public:
  void SetUserId(std::string id) { _userId = std::move(id); }
  const std::string& GetUserId() const { return _userId; }

 private:
  std::string _userId;
};

}  // namespace meridian
