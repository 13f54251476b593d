#pragma once

#include <string>
#include <vector>

namespace meridian {

/// The desktop's stand-in for the attribution service: it keeps the run's events and contacts
/// nobody.
class Attribution {
 public:
  struct Record {
    std::string token;
    double revenue = 0;
    std::string currency;
  };

  void Start(std::string appToken) { _appToken = std::move(appToken); }
  /// Like the service, it drops what comes before `Start`.
  void Send(Record event) {
    if (!_appToken.empty()) _events.push_back(std::move(event));
  }
  const std::vector<Record>& GetEvents() const { return _events; }

 private:
  std::string _appToken;
  std::vector<Record> _events;
};

}  // namespace meridian
