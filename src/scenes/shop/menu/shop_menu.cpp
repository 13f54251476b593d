/*
 * Gives the menu's six picture paths; any sale flag other than 0 changes only the first one.
 */
#include "scenes/shop/menu/shop_menu.h"

namespace meridian::shop_menu {

std::array<std::string, 6> GetButtonPictures(int saleFlg) {
  return {
      saleFlg != 0 ? "/ZEL_shop_btn_dia2.png" : "/ZEL_shop_btn_dia.png",
      "/ZEL_shop_btn_set.png",
      "/ZEL_shop_btn_item.png",
      "/ZEL_shop_btn_card.png",
      "/ZEL_shop_btn_avatar.png",
      "/ZEL_shop_btn_avatar2.png",
  };
}

}  // namespace meridian::shop_menu
