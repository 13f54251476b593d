#include "scenes/collection/gallery/chara_filter.h"

#include "platform/graphics/image.h"
#include "ui/dialogs.h"
#include "ui/pickers/chara_picker_controller.h"

namespace meridian::collection {

Routine LoadSpriteCharaFilter(const PackageTextureChara& package, Ref<Image> image,
                              std::string charaCode) {
  co_await package.LoadSprite(image, "/" + charaCode + "/collection/filter.png");
}

void OpenCharaPicker(Ref<Component> host, const std::vector<std::string>& charaCodes,
                     const std::string& selected, bool isEnableCommon,
                     Callback<const std::string&> onSelect) {
  const auto picker = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  picker->OnClickSelect.AddListener(std::move(onSelect));
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show(host, charaCodes, selected, isEnableCommon);
}

}  // namespace meridian::collection
