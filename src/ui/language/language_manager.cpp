/*
 * Turns text keys into displayable text. `Localize` asks the shared manager, which reads the table
 * on the first lookup that needs it, finds the entry, replaces references between percent signs
 * and expands line breaks. A launch hook installs the same lookup for `TextLocalizer`.
 */
#include "ui/language/language_manager.h"

#include <stdexcept>

#include "foundation/log.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian {
namespace {

const LaunchHook kInstallLocalizer(LaunchHook::When::EngineCreated, [] {
  Service<TextLocalizer>().find = [](const std::string& key) {
    // An unknown key gives no value here, whereas `Localize` alone would return the key itself.
    return LanguageManager::Instance().HasText(key) ? std::optional(Localize(key)) : std::nullopt;
  };
});

}  // namespace

std::string* LocalizeData::FindProperty(std::string_view name) {
  if (name == "Key") return &Key;
  if (name == "Japanese") return &Japanese;
  if (name == "ChineseTW") return &ChineseTW;
  return nullptr;
}

LanguageManager& LanguageManager::Instance() { return Service<LanguageManager>(); }

void LanguageManager::Load() {
  if (_data) return;
  LocalizeTable table;
  table.Load();
  Table data;
  for (const LocalizeData& row : table.All()) {
    if (!data.emplace(row.Key, row).second) {
      throw std::runtime_error("the text key " + row.Key + " is repeated");
    }
  }
  // Stored only after every row was accepted, so a load that throws leaves `_data` unset and the
  // next call reads again.
  _data = std::move(data);
}

bool LanguageManager::HasText(std::string_view key) {
  if (!_languageSetting) return false;
  Load();
  // Only the ChineseTW setting uses the table; under Japanese each key is its own text.
  return _languageSetting->Language == LanguageSetting::LaunguageType::ChineseTW &&
         _data->contains(std::string(key));
}

std::string LanguageManager::FindText(std::string_view key) {
  return HasText(key) ? _data->at(std::string(key)).ChineseTW : std::string(key);
}

std::string LanguageManager::LocalizeText(std::string_view key, bool withInterpolation) {
  std::string text = FindText(key);
  // References go first so that line breaks inside the inserted texts are expanded as well.
  if (withInterpolation) text = Interpolate(text);
  return ExpandLineBreaks(std::move(text));
}

std::string ExpandLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

std::string LanguageManager::Interpolate(std::string_view text) {
  return InterpolateWith(text, [this](std::string_view key) { return FindText(key); });
}

std::string InterpolateWith(std::string_view text,
                            const std::function<std::string(std::string_view)>& find) {
  std::string result;
  for (size_t open; (open = text.find('%')) != std::string_view::npos;) {
    // In "A%K%B" this pass appends "A" and the text of K, leaving "B". The lone sign in "50%" has
    // no partner and stays.
    const size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    result += text.substr(0, open);
    result += find(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

void LanguageManager::LogDuplicatedKeys(std::span<const LocalizeData> words) {
  std::unordered_map<std::string_view, int> counts;
  for (const LocalizeData& word : words) {
    // Testing for exactly 2 logs a key once, even when it occurs three times.
    if (++counts[word.Key] == 2) LogInfo("<color=red>[{}] is duplicated.</color>", word.Key);
  }
}

std::string Localize(std::string_view key) {
  return LanguageManager::Instance().LocalizeText(key, true);
}

}  // namespace meridian
