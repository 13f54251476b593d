/*
 * Lets the user browse character templates by category. ListCharaTemplates scans the asset folder
 * and groups files by numbers in their names. Init turns the categories into dropdown options and
 * selects the first; OnValueChangeCategory rebuilds the file list, and Load shows one entry,
 * updates the arrow buttons and passes the path to the callback. Init has to run first, as it
 * supplies both the callback and the options.
 */
#include "story/driver/stage/authoring/chara_authroing_select_view.h"

#include <cstdlib>

#include "foundation/text/strings.h"
#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian::story {
namespace {

namespace fs = std::filesystem;

constexpr size_t kCategoryPart = 2;

}  // namespace

CharaTemplates ListCharaTemplates(const fs::path& assets) {
  CharaTemplates categories;
  std::error_code noFolder;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(assets / "Data/Prefab", noFolder)) {
    const std::vector<std::string> parts = Split(entry.path().stem().string(), "_");
    // A name needs at least four parts: "12_a_3_b.xml" is filed under category 3 with number 12,
    // while "12_a_3.xml" is skipped. A part that does not start with a number counts as 0.
    if (entry.path().extension() != ".xml" || parts.size() <= kCategoryPart + 1) continue;
    categories[std::atoi(parts[kCategoryPart].c_str())].emplace(
        std::atoi(parts[0].c_str()), entry.path().lexically_relative(assets));
  }
  return categories;
}

MERIDIAN_COMPONENT(CharaAuthroingSelectView);

void CharaAuthroingSelectView::Describe(Schema<CharaAuthroingSelectView>& schema) {
  schema.Field("_categoryDropdown", &CharaAuthroingSelectView::_categoryDropdown);
  schema.Field("_leftButton", &CharaAuthroingSelectView::_leftButton);
  schema.Field("_rightButton", &CharaAuthroingSelectView::_rightButton);
  schema.Field("_prefabNameText", &CharaAuthroingSelectView::_prefabNameText);
  schema.Handler("OnValueChangeCategory", &CharaAuthroingSelectView::OnValueChangeCategory);
  schema.Handler("OnClickLeft", &CharaAuthroingSelectView::OnClickLeft);
  schema.Handler("OnClickRight", &CharaAuthroingSelectView::OnClickRight);
}

void CharaAuthroingSelectView::Init(Callback<const std::string&> loadFunc) {
  _loadFunc = std::move(loadFunc);
  std::vector<std::string> options;
  for (const auto& [category, files] : ListCharaTemplates(Engine::Get().GetAssetsDir()))
    options.push_back(std::to_string(category));
  _categoryDropdown->SetOptions(std::move(options));
  // Selects the first category by hand; without options the range check there returns before
  // anything loads.
  OnValueChangeCategory(0);
}

void CharaAuthroingSelectView::OnValueChangeCategory(int idx) {
  const std::vector<std::string>& options = _categoryDropdown->GetOptions();
  if (idx < 0 || idx >= std::ssize(options)) return;
  // The folder is scanned again on each change, so files added since Init appear. A category that
  // has vanished yields an empty list, on which Load does nothing.
  auto categories = ListCharaTemplates(Engine::Get().GetAssetsDir());
  _prefabFilePathList.clear();
  for (const auto& [number, file] : categories[std::stoi(options[idx])]) {
    _prefabFilePathList.push_back(file);
  }
  Load(0);
}

void CharaAuthroingSelectView::Load(int idx) {
  if (_prefabFilePathList.empty()) return;
  const int last = static_cast<int>(_prefabFilePathList.size()) - 1;
  // The list is not empty here, so last is at least 0 and the bounds are in order. With three
  // files, index 5 becomes 2, which disables the right button and enables the left.
  _prefabFilePathIdx = std::clamp(idx, 0, last);
  _leftButton->SetInteractable(_prefabFilePathIdx > 0);
  _rightButton->SetInteractable(_prefabFilePathIdx < last);
  const fs::path& file = _prefabFilePathList[_prefabFilePathIdx];
  _prefabNameText->SetText(file.filename().string());
  // The callback gets the path relative to the assets folder, while the label shows just the file
  // name.
  _loadFunc(file.string());
}

}  // namespace meridian::story
