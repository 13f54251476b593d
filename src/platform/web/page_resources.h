#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/http_message.h"
#include "platform/scene/ref.h"

namespace meridian {

class Texture;

HttpRequest MakePageRequest(const std::string& url, const std::string& userAgent);

/// The style sheets, scripts and pictures of one page. Asking for one that is not here yet starts
/// to fetch it. One that cannot be had is logged and stays missing.
class PageResources : public Tracked {
 public:
  explicit PageResources(std::string userAgent) : _userAgent(std::move(userAgent)) {}

  const std::string* FindBytes(const std::string& url);
  std::shared_ptr<Texture> FindPicture(const std::string& url);

  bool IsFetching() const { return _pending > 0; }
  /// Grows with every arrival.
  int GetRevision() const { return _revision; }

 private:
  void Fetch(const std::string& url);

  std::string _userAgent;
  std::map<std::string, std::optional<std::string>> _files;
  std::map<std::string, std::shared_ptr<Texture>> _pictures;
  int _pending = 0;
  int _revision = 0;
};

}  // namespace meridian
