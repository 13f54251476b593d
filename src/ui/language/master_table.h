#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace meridian {

/// A record that one line of a CSV asset fills.
class MasterBase {
 public:
  virtual ~MasterBase() = default;

  /// Throws when a header names no property of the record.
  void Load(std::span<const std::string> header, std::vector<std::string> fields);

 protected:
  /// Null when the record has no such property.
  virtual std::string* FindProperty(std::string_view name) = 0;
};

/// Quotes around a field are dropped and doubled ones inside it stay doubled. A comma at the very
/// end starts no field.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// Fills one record from `append` for each row of the asset. Throws when the asset is missing or
/// empty; a row with the wrong number of fields is skipped.
void ReadCsvAsset(std::string_view filePath, const std::function<MasterBase&()>& append);

/// The rows of a CSV asset whose first line names the properties of `T`.
template <class T>
class MasterTableBase {
 public:
  /// `filePath` is a resource path, without the extension.
  void Load(std::string_view filePath) {
    _masters.clear();
    ReadCsvAsset(filePath, [this]() -> MasterBase& { return _masters.emplace_back(); });
  }

  const std::vector<T>& All() const { return _masters; }

 private:
  std::vector<T> _masters;
};

}  // namespace meridian
