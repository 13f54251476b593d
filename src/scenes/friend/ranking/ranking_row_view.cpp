#include "scenes/friend/ranking/ranking_row_view.h"

#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/thumbnail_loader.h"

namespace meridian {

MERIDIAN_COMPONENT(RankingRowView);

void RankingRowView::Describe(Schema<RankingRowView>& schema) {
  using Self = RankingRowView;
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_crown1", &Self::_crown1);
  schema.Field("_crown2", &Self::_crown2);
  schema.Field("_crown3", &Self::_crown3);
  schema.Field("_crownNormal", &Self::_crownNormal);
  schema.Field("_friendNameRibbon", &Self::_friendNameRibbon);
  schema.Field("_rangingCount", &Self::_rangingCount);
  schema.Field("_nickName", &Self::_nickName);
}

void RankingRowView::Show(int64_t rank, const std::string& nickname,
                          const std::string& friendSearchCode) {
  _friendNameRibbon->SetActive(true);
  _nickName->SetText(nickname);
  // Each crown may be left out of a row's template.
  for (const auto& [crown, shown] :
       {std::pair{_crown1, rank == 1}, std::pair{_crown2, rank == 2}, std::pair{_crown3, rank == 3},
        std::pair{_crownNormal, rank > 3}}) {
    if (crown) crown->SetActive(shown);
  }
  _rangingCount->Object().SetActive(rank > 3);
  _rangingCount->SetText(rank > 3 ? std::to_string(rank) : "");
  if (!_thumbnailLoader) _thumbnailLoader = Object().GetComponentInParent<ThumbnailLoader>();
  // Run by the loader, since a hidden tab's rows cannot run routines; a newer binding of this row
  // wins over a picture that arrives late.
  if (_thumbnailLoader) {
    _thumbnailLoader->StartRoutine(_thumbnailLoader->LoadSprite(friendSearchCode, _avatar));
  }
}

}  // namespace meridian
