#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/language/master_table.h"

namespace meridian {

struct LanguageSetting {
  enum class LaunguageType { Japanese, ChineseTW };

  LaunguageType Language = LaunguageType::ChineseTW;
  LaunguageType DefalutLanguage = LaunguageType::ChineseTW;
};

struct LocalizeData : MasterBase {
  std::string Key;
  std::string Japanese;
  std::string ChineseTW;

 protected:
  std::string* FindProperty(std::string_view name) override;
};

class LocalizeTable : public MasterTableBase<LocalizeData> {
 public:
  static constexpr std::string_view FilePath = "Data/stringsdata";

  void Load() { MasterTableBase::Load(FilePath); }
};

/// Replaces each %KEY% by `find(KEY)`, which is not searched again.
std::string InterpolateWith(std::string_view text,
                            const std::function<std::string(std::string_view)>& find);
/// Each backslash and "n" becomes a line break.
std::string ExpandLineBreaks(std::string text);

/// The run's texts. Most callers want `Localize` of ui/localize.h.
class LanguageManager {
 public:
  static LanguageManager& Instance();

  /// Reads the table once. Throws when it is missing, or has an unknown column or a repeated key.
  void Load();

  /// Without a setting every key stands for itself.
  void SetLanguageSetting(std::optional<LanguageSetting> setting) { _languageSetting = setting; }

  bool HasText(std::string_view key);
  /// The table's text as it stands, or else the key.
  std::string FindText(std::string_view key);
  std::string LocalizeText(std::string_view key, bool withInterpolation);
  /// Replaces each %KEY% by its text, which is not searched again.
  std::string Interpolate(std::string_view text);

  static void LogDuplicatedKeys(std::span<const LocalizeData> words);

 private:
  using Table = std::unordered_map<std::string, LocalizeData>;

  std::optional<LanguageSetting> _languageSetting = LanguageSetting();
  std::optional<Table> _data;
};

}  // namespace meridian
