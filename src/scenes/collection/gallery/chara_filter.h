#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "resources/package_catalogue.h"

namespace meridian {
class Image;
}  // namespace meridian

// The keeper's choice that the galleries and the letters share: its button's picture and its
// picker.
namespace meridian::collection {

/// The picture of the keeper `charaCode` ("0" for all) on the filter button.
Routine LoadSpriteCharaFilter(const PackageTextureChara& package, Ref<Image> image,
                              std::string charaCode);

/// Opens the picker over the screen of `host`, which hears the choice: the keeper's code, "0"
/// for all. `isEnableCommon` offers the keepers' shared entry too.
void OpenCharaPicker(Ref<Component> host, const std::vector<std::string>& charaCodes,
                     const std::string& selected, bool isEnableCommon,
                     Callback<const std::string&> onSelect);

}  // namespace meridian::collection
