/*
 * Looks up the consent texts by key and writes them into Text components. The manager registers
 * itself in Awake and loads the table once; each ComplianceLocalizeText asks it in Start, and
 * keeps its present text if there is no manager by then.
 */
#include "scenes/notices/minors/compliance_language.h"

#include "foundation/log.h"
#include "platform/text/text.h"
#include "ui/language/language_manager.h"

namespace meridian {
namespace {

ComplianceLanguageManager* g_instance = nullptr;

}  // namespace

MERIDIAN_COMPONENT(ComplianceLanguageManager);
MERIDIAN_COMPONENT(ComplianceLocalizeText);

std::string* ComplianceLocalizeData::FindProperty(std::string_view name) {
  if (name == "Key") return &Key;
  if (name == "Japanese") return &Japanese;
  return nullptr;
}

void ComplianceLanguageManager::Describe(Schema<ComplianceLanguageManager>& schema) {
  schema.Field("_language", &ComplianceLanguageManager::_language);
}

ComplianceLanguageManager* ComplianceLanguageManager::Instance() { return g_instance; }

void ComplianceLanguageManager::Awake() {
  g_instance = this;
  Load();
}

void ComplianceLanguageManager::OnDestroy() {
  // A newer manager may have taken the slot since, and destroying the older one must not clear it.
  if (g_instance == this) g_instance = nullptr;
}

void ComplianceLanguageManager::Load() {
  if (_data) return;
  ComplianceLocalizeTable table;
  table.Load();
  _data.emplace();
  for (const ComplianceLocalizeData& row : table.All()) {
    // emplace keeps the first row of a repeated key; later ones are only logged.
    if (!_data->emplace(row.Key, row).second) {
      LogInfo("<color=red>[{}] is duplicated.</color>", row.Key);
    }
  }
}

std::string ComplianceLanguageManager::FindText(std::string_view key) {
  if (_language.empty()) return std::string(key);
  Load();
  const auto row = _data->find(std::string(key));
  // Any language other than "Japanese" gives the key back, even when the row exists.
  if (row == _data->end() || _language != "Japanese") return std::string(key);
  return row->second.Japanese;
}

std::string ComplianceLanguageManager::LocalizeText(std::string_view key, bool withInterpolation) {
  std::string text = FindText(key);
  if (withInterpolation) {
    // Names inside the text are looked up as keys too, so an unknown name is replaced by itself.
    text = InterpolateWith(text, [this](std::string_view name) { return FindText(name); });
  }
  return ExpandLineBreaks(std::move(text));
}

void ComplianceLocalizeText::Describe(Schema<ComplianceLocalizeText>& schema) {
  schema.Field("_key", &ComplianceLocalizeText::_key);
}

Routine ComplianceLocalizeText::Start() {
  ComplianceLanguageManager* manager = ComplianceLanguageManager::Instance();
  if (!manager) co_return;
  const std::string text = manager->LocalizeText(_key, true);
  // An empty result leaves the object's own text in place.
  if (!text.empty()) GetComponent<Text>()->SetText(text);
  co_return;
}

}  // namespace meridian
