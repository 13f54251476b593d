/*
 * Turns three dropdowns into the path of a package. The type and system dropdowns select a folder,
 * a change of either refills the list of names, and the load button hands the joined path to the
 * callback. Init has to run first, as it stores that callback and connects the controls.
 */
#include "core/tools/asset_bundle_viewer_view_controller.h"

#include <set>

#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

namespace fs = std::filesystem;
using Self = AssetBundleViewerViewController;

// Indexed by the value of the type dropdown, so its entries must keep the order of
// AssetBundleType. A value past the end makes at() throw.
constexpr std::array<const char*, static_cast<int>(Self::AssetBundleType::Max)> assetBundlePathList{
    "Editor/CardEditor/Output/AssetBundles", "Editor/RoomAvatarEditor/Output/AssetBundles"};

}  // namespace

MERIDIAN_COMPONENT(AssetBundleViewerViewController);

std::vector<std::string> ListPackageNames(const fs::path& folder) {
  std::set<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty loop and so an empty list,
  // not an exception.
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(folder, noFolder)) {
    const std::string file = entry.path().filename();
    if (!entry.is_regular_file() || Contains(file, ".meta")) continue;
    // Cuts the last extension only: "card.bundle" and "card.manifest" both become "card", which
    // the set keeps once, while "a.b.c" becomes "a.b". A name without a dot stays whole. One whose
    // only dot is in front becomes empty and is erased below.
    names.insert(file.substr(0, file.rfind('.')));
  }
  names.erase("");
  return {names.begin(), names.end()};
}

void AssetBundleViewerViewController::Describe(Schema<Self>& schema) {
  schema.Field("_osTypeDropdown", &Self::_osTypeDropdown);
  schema.Field("_assetBundleTypeDropdown", &Self::_assetBundleTypeDropdown);
  schema.Field("_fileNameDropdown", &Self::_fileNameDropdown);
  schema.Field("_loadButton", &Self::_loadButton);
}

void AssetBundleViewerViewController::Init(Callback<const std::string&> loadFunc) {
  _loadFunc = std::move(loadFunc);
  _loadButton->OnClick.AddListener(this, &Self::OnClick);
  _osTypeDropdown->OnValueChanged.AddListener(this, &Self::OnValueChangeFileName);
  _assetBundleTypeDropdown->OnValueChanged.AddListener(this, &Self::OnValueChangeFileName);
  UpdateFileNameDropdown();
}

fs::path AssetBundleViewerViewController::GetFolder() const {
  const char* typeFolder = assetBundlePathList.at(_assetBundleTypeDropdown->GetValue());
  return Engine::Get().GetAssetsDir() / typeFolder / _osTypeDropdown->GetCaption();
}

void AssetBundleViewerViewController::UpdateFileNameDropdown() {
  _fileNameDropdown->SetOptions(ListPackageNames(GetFolder()));
}

void AssetBundleViewerViewController::OnClick() {
  const std::string path = GetFolder() / _fileNameDropdown->GetCaption();
  LogInfo("{}", path);
  _loadFunc(path);
}

}  // namespace meridian
