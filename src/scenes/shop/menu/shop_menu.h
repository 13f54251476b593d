#pragma once

#include <array>
#include <string>

// What the shop menu shows, apart from the engine.
namespace meridian::shop_menu {

/// The pictures of the six buttons, in the menu's order, in the loose-texture download.
/// The gem shop's has a form of its own while gems are on sale.
std::array<std::string, 6> GetButtonPictures(int saleFlg);

}  // namespace meridian::shop_menu
