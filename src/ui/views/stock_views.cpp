/*
 * Fills the cells of the stock list and grid from their item structs, and registers both views and
 * both cells as components. Icons are looked up in the sheet kItemSheet, which the views load in
 * Awake, so that load has to come before a cell is filled.
 */
#include "ui/views/stock_views.h"

#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/widgets/badge.h"

namespace meridian {

MERIDIAN_COMPONENT(ListViewInPagingViewController);
MERIDIAN_COMPONENT(ListViewinPagingViewCell);
MERIDIAN_COMPONENT(GridViewInPagingViewController);
MERIDIAN_COMPONENT(GridViewInPagingViewCell);

void ListViewinPagingViewCell::Describe(Schema<ListViewinPagingViewCell>& schema) {
  schema.Field("_icomImage", &ListViewinPagingViewCell::_icomImage);
  schema.Field("_titleLabel", &ListViewinPagingViewCell::_titleLabel);
  schema.Field("_descriptionLabel", &ListViewinPagingViewCell::_descriptionLabel);
  schema.Field("_line", &ListViewinPagingViewCell::_line);
  schema.Field("_attention", &ListViewinPagingViewCell::_attention);
}

void ListViewinPagingViewCell::UpdateContent(const SimpleItemData& item) {
  _titleLabel->SetText(item.Title);
  _descriptionLabel->SetText(item.Description);
  _icomImage->SetSprite(SpriteSheetManager::GetSpriteByName(kItemSheet, item.IconName));
  _line->Object().SetActive(item.VisibleAttention);
  _attention->Object().SetActive(item.VisibleAttention);
}

void GridViewInPagingViewCell::UpdateContent(const SimpleGridData& item) {
  Badge->SetVisibility(item.IsBadgeVisibility);
  // Badge::SetText raises the badge's visibility flag, so calling it for a hidden badge would
  // leave the flag true on an inactive object.
  if (item.IsBadgeVisibility) Badge->SetText(item.BadgeText);
  GetComponent<Image>()->SetSprite(SpriteSheetManager::GetSpriteByName(kItemSheet, item.IconName));
}

}  // namespace meridian
