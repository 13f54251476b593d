#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace meridian {
class Button;
class Dropdown;
class Text;
}  // namespace meridian

namespace meridian::story {

/// Character templates by category number, and within a category by number, with their paths
/// from `assets`.
using CharaTemplates = std::map<int, std::multimap<int, std::filesystem::path>>;
CharaTemplates ListCharaTemplates(const std::filesystem::path& assets);

/// Steps through the character templates under "Data/Prefab", which are named
/// `<number>_<word>_<category number>_<rest>.xml`.
class CharaAuthroingSelectView : public Component {
 public:
  static void Describe(Schema<CharaAuthroingSelectView>& schema);

  /// `loadFunc` receives the path of each template that is chosen, beginning with the first.
  void Init(Callback<const std::string&> loadFunc);
  void OnValueChangeCategory(int idx);
  void Load(int idx);
  void OnClickLeft() { Load(_prefabFilePathIdx - 1); }
  void OnClickRight() { Load(_prefabFilePathIdx + 1); }

 private:
  Ref<Dropdown> _categoryDropdown;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Text> _prefabNameText;
  std::vector<std::filesystem::path> _prefabFilePathList;
  int _prefabFilePathIdx = 0;
  Callback<const std::string&> _loadFunc;
};

}  // namespace meridian::story
