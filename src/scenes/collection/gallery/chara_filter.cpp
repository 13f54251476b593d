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
  // A picker whose first choice is not among those shown answers "-1" until a keeper is chosen;
  // the gallery then keeps what it shows.
  const Owner owner = onSelect.GetOwner();
  picker->OnClickSelect.AddListener(owner, [onSelect](const std::string& code) {
    if (code != std::to_string(CharaPickerController::None)) onSelect(code);
  });
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show(host, charaCodes, selected, isEnableCommon);
}

}  // namespace meridian::collection
