#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/templates/schema.h"
#include "ui/language/master_table.h"

// The texts of the minors' consent, in a table of their own so that the dialog carries them to any
// screen. The table has the one text column "Japanese".
namespace meridian {

class Text;

struct ComplianceLocalizeData : MasterBase {
  std::string Key;
  std::string Japanese;

 protected:
  std::string* FindProperty(std::string_view name) override;
};

class ComplianceLocalizeTable : public MasterTableBase<ComplianceLocalizeData> {
 public:
  static constexpr std::string_view FilePath = "Data/compliancestringsdata";
  void Load() { MasterTableBase::Load(FilePath); }
};

/// Lives on "Prefabs/ComplianceLanguageComponent", whose `_language` says which column is read.
class ComplianceLanguageManager : public Component {
 public:
  static void Describe(Schema<ComplianceLanguageManager>& schema);

  /// The manager that exists, or null.
  static ComplianceLanguageManager* Instance();

  void Load();
  /// The text, or else the key itself.
  std::string FindText(std::string_view key);
  std::string LocalizeText(std::string_view key, bool withInterpolation);

 private:
  void Awake() override;
  void OnDestroy() override;

  std::string _language;
  std::optional<std::unordered_map<std::string, ComplianceLocalizeData>> _data;
};

/// Fills its object's text from the key, when the manager knows it.
class ComplianceLocalizeText : public Component {
 public:
  static void Describe(Schema<ComplianceLocalizeText>& schema);

 private:
  Routine Start() override;

  std::string _key;
};

}  // namespace meridian
