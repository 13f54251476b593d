#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"

namespace meridian {

class Button;
class Dropdown;

/// The packages among a folder's own files. A package and its companion files count once.
std::vector<std::string> ListPackageNames(const std::filesystem::path& folder);

/// Picks one of the animation packages that the authoring tools have written.
class AssetBundleViewerViewController : public Component {
 public:
  enum class AssetBundleType { AnimCard, AnimAvatar, Max };

  static void Describe(Schema<AssetBundleViewerViewController>& schema);

  /// `loadFunc` hears the path of each package that is picked.
  void Init(Callback<const std::string&> loadFunc);

 private:
  std::filesystem::path GetFolder() const;
  void UpdateFileNameDropdown();
  void OnClick();
  void OnValueChangeFileName(int) { UpdateFileNameDropdown(); }

  Ref<Dropdown> _osTypeDropdown;
  Ref<Dropdown> _assetBundleTypeDropdown;
  Ref<Dropdown> _fileNameDropdown;
  Ref<Button> _loadButton;
  Callback<const std::string&> _loadFunc;
};

}  // namespace meridian
