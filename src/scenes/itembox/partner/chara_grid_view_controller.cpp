/*
 * Fills a cell of the keeper grid from its Chara and hands a tap on it to the
 * ChangePartnerController above it in the object tree, by the cell's index in the data.
 */
#include "scenes/itembox/partner/chara_grid_view_controller.h"

#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "ui/pictures.h"

namespace meridian::partner {

class CharaGridViewCell : public GridViewCell<CharaPtr> {
 public:
  static void Describe(Schema<CharaGridViewCell>& schema) {
    schema.Inherit<GridViewCellBase>();
    schema.Field("_picture", &CharaGridViewCell::_picture);
    schema.Field("_charaName", &CharaGridViewCell::_charaName);
    schema.Handler("OnThumbnailCellButton", &CharaGridViewCell::OnThumbnailCellButton);
  }

  void UpdateContent(const CharaPtr& chara) override {
    Object().SetName("Chara_" + chara->charaCode);
    // The load of this picture must have ended before the cell is filled, since an unset optional
    // must not be dereferenced. A missing file still gives an empty sprite to show.
    SetPicture(_picture, *chara->TextureSelect);
    _charaName->SetText(chara->charaName);
    Object().Find("Service")->SetActive(chara->isStoryRelease);
  }

 private:
  void OnThumbnailCellButton() {
    Object().GetComponentInParent<ChangePartnerController>()->ShowCharaDetail(GetDataIndex());
  }

  Ref<Image> _picture;
  Ref<Text> _charaName;
};

MERIDIAN_COMPONENT(CharaGridViewCell);
MERIDIAN_COMPONENT(CharaGridViewController);

}  // namespace meridian::partner
