/*
 * Keeps an origin's items as one JSON object in a single preference. Each call reads it whole and
 * each change writes it whole, so storages of the same origin see one another's changes.
 */
#include "platform/web/web_storage.h"

#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"

namespace meridian {
namespace {

constexpr const char* kKeyPrefix = "WebStorage ";
constexpr std::size_t kQuota = 256 * 1024;

}  // namespace

std::optional<std::string> WebStorage::GetItem(const std::string& key) const {
  return Read().GetAsStringOption(key);
}

void WebStorage::SetItem(const std::string& key, const std::string& value) {
  JsonObject items = Read();
  items.Set(key, value);
  Write(items);
}

void WebStorage::RemoveItem(const std::string& key) {
  JsonObject items = Read();
  if (items.Remove(key)) Write(items);
}

JsonObject WebStorage::Read() const {
  if (_origin.empty()) return _unkept;
  const std::string stored = Service<Preferences>().GetString(kKeyPrefix + _origin, "{}");
  // Stored text that does not parse counts as an empty storage.
  return Json::TryParseObject(stored).GetOrElse(JsonObject());
}

void WebStorage::Write(const JsonObject& items) {
  const std::string text = items.Serialize();
  // Checked before either write, so a refused change leaves the old items in place. The size is
  // that of the serialized text, keys and punctuation included.
  if (text.size() > kQuota) throw std::length_error("local storage is full");
  if (_origin.empty()) {
    _unkept = items;
  } else {
    Service<Preferences>().SetString(kKeyPrefix + _origin, text);
  }
}

}  // namespace meridian
