/*
 * Builds the rows and cells of the prize list and the table of the probability dialog. Prizes are
 * first grouped by rarity, then each group becomes a clone of a template row, and each prize a
 * clone of the cell inside it. A cell keeps its prize and hands it to the controller when pressed.
 * The templates are switched on only while they are being cloned.
 */
#include "scenes/gacha/lottery/gacha_item_list_views.h"

#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/package_data_request.h"
#include "scenes/gacha/gacha_item_list_controller.h"
#include "scenes/gacha/lottery/gacha_probability.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::gacha {

MERIDIAN_COMPONENT(GachaItemGridCell);
MERIDIAN_COMPONENT(GachaItemListView);
MERIDIAN_COMPONENT(GachaItemListTabView);
MERIDIAN_COMPONENT(GachaProbabilityModal);

namespace {

constexpr float kBlinkSeconds = 1.25f;
constexpr int kClose = 0;
constexpr int kNormalView = 1;
constexpr int kRare4View = 2;

// Each entry ends in a line break, the last one too. Names and rates joined this way stay level
// line by line, provided the two lists are equally long.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

}  // namespace

// Returns the prizes of one type, highest rarity first, in the gacha's own order within a row.
// Prizes of rarity 3, 5 and 3 give a row 5 with one prize and a row 3 with two. The result is
// empty if nothing matches, which the controller uses to show its empty notice.
std::vector<RarityPresents> GroupByRarity(const Gacha& gacha, const std::string& type) {
  std::vector<RarityPresents> rows;
  for (int64_t rarity = 5; rarity >= 1; --rarity) rows.emplace_back(rarity);
  for (const Present& present : gacha.Presents) {
    if (present.Type != type) continue;
    int64_t rarity = 0;
    // The type is tested before each lookup, so a card's code is never searched among the avatars.
    // A miss in either case ends in the warning, and the prize is left out.
    if (const document::Card* card =
            type == CardString ? gacha.master->FindCard(present.ItemCode) : nullptr) {
      rarity = card->Rarity;
    } else if (const Avatar* avatar =
                   type == AvatarString ? gacha.master->FindAvatar(present.ItemCode) : nullptr) {
      rarity = avatar->Rarity;
    } else {
      LogWarning("The prize {} has no master row", present.Code);
      continue;
    }
    // Rows exist for 5 down to 1 only; a prize of another rarity is logged and skipped.
    const auto row = std::ranges::find(rows, rarity, &RarityPresents::Rarity);
    if (row == rows.end()) {
      LogWarning("The prize {} is of rarity {}, which the list has no row for", present.Code,
                 rarity);
      continue;
    }
    row->Presents.push_back(present);
  }
  // Empty rows go last, since the search above needs all five to be there.
  std::erase_if(rows, [](const RarityPresents& row) { return row.Presents.empty(); });
  return rows;
}

void GachaItemGridCell::Describe(Schema<GachaItemGridCell>& schema) {
  using Self = GachaItemGridCell;
  schema.Field("_controller", &Self::_controller);
  schema.Field("_image", &Self::_image);
  schema.Field("_pickupFrame", &Self::_pickupFrame);
  schema.Field("_newImage", &Self::_newImage);
  schema.Handler("OnPressImage", &Self::OnPressImage);
}

// Fills a fresh clone. The package must match the prize's type, because the thumbnail path is
// looked up in it.
void GachaItemGridCell::UpdateContent(const Present& present, const PackageDataRequest& package) {
  _data = present;
  const Gacha& gacha = *_controller->GetGacha();
  if (const auto prize = DescribePrize(*gacha.master, present.Code)) {
    LoadPicture(_image, package, prize->thumbnailPath);
  }
  // Start reads this state to decide whether the frame blinks.
  _pickupFrame->Object().SetActive(gacha.FindPickup(present.Code) != nullptr);
  _newImage->SetActive(gacha.IsNew(present.Code));
}

// Only a prize that is picked up shows its frame, and only a frame that is shown blinks.
Routine GachaItemGridCell::Start() {
  if (_pickupFrame->Object().IsActive()) FadeOutBlink();
  co_return;
}

// On a list that is not shown, the blink waits for it to show.
void GachaItemGridCell::FadeOutBlink() {
  // The two fades start each other on completion, so the blink goes on without a loop: 1.25
  // seconds down to 0.2 and 1.25 seconds back to full, 2.5 seconds a cycle.
  TweenAlpha(_pickupFrame, 0.2f, kBlinkSeconds)
      .ShownWith(_pickupFrame->Object())
      .OnComplete({this, &GachaItemGridCell::FadeInBlink});
}

void GachaItemGridCell::FadeInBlink() {
  TweenAlpha(_pickupFrame, 1.0f, kBlinkSeconds)
      .ShownWith(_pickupFrame->Object())
      .OnComplete({this, &GachaItemGridCell::FadeOutBlink});
}

void GachaItemGridCell::OnPressImage() { _controller->OpenModal(_data); }

void GachaItemListView::Describe(Schema<GachaItemListView>& schema) {
  schema.Field("_content", &GachaItemListView::_content);
  schema.Field("_row", &GachaItemListView::_row);
}

void GachaItemListView::Show(const std::vector<RarityPresents>& rows,
                             const PackageDataRequest& cards, const PackageDataRequest& avatars) {
  // Switched on first so that the clones are active too, and off again at the end so that the
  // template does not show as a row.
  _row->SetActive(true);
  for (const RarityPresents& presents : rows) {
    const Ref<GameObject> row = _row->Clone(_content);
    row->Find("Rarity")->GetComponent<Text>()->SetText(RarityLabel(presents.Rarity));
    const Ref<GameObject> grid = row->Find("Prizes");
    // The cell template lies inside the cloned row, so each row has its own copy. It is destroyed
    // once the prizes are cloned, or it would remain as an extra blank prize.
    const Ref<GameObject> cell = grid->Find("Prize");
    for (const Present& present : presents.Presents) {
      cell->Clone(grid)->GetComponent<GachaItemGridCell>()->UpdateContent(
          present, present.Type == CardString ? cards : avatars);
    }
    cell->Destroy();
  }
  _row->SetActive(false);
}

void GachaItemListTabView::Describe(Schema<GachaItemListTabView>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &GachaItemListTabView::_pages);
}

// The index has to be valid for the tabs, since at() throws otherwise, and it also selects the
// page to show.
void GachaItemListTabView::OnClickTab(int index) {
  // A tapped tab is the chosen one, which is the one drawn over the others.
  tabViews.at(index)->SetAsLastSibling();
  TabBarBase::OnClickTab(index);
  ShowOnly(_pages, index);
}

void GachaProbabilityModal::Describe(Schema<GachaProbabilityModal>& schema) {
  using Self = GachaProbabilityModal;
  schema.Inherit<Modal>();
  schema.Field("_content", &Self::_content);
  schema.Field("_cell", &Self::_cell);
}

// Fills the normal view at once by calling the handler as if its button had been pressed, so the
// dialog does not open empty.
void GachaProbabilityModal::Init(std::shared_ptr<Gacha> gacha) {
  _gacha = std::move(gacha);
  OnClick.AddListener(this, &GachaProbabilityModal::OnClickCategory);
  OnClickCategory(this, kNormalView);
}

void GachaProbabilityModal::OnClickCategory(Ref<Modal>, int index) {
  // The buttons arrive through OnClick: 0 closes, 1 and 2 change the view in place, and other
  // numbers are ignored.
  if (index == kClose) return Close();
  if (index != kNormalView && index != kRare4View) return;
  const bool isNormal = index == kNormalView;
  UpdateContent(isNormal ? CalcProbability(*_gacha, 0, false) : CalcProbability(*_gacha, 4, true));
  // An event gacha keeps the title of its own template; the two titles below are for the other
  // kind.
  if (_gacha->EventFlg) return;
  SetTitle(Localize(isNormal ? "GACHA_PROBABILITY_MODAL_CATEGORY_DIAMOND_NORMAL_TITLE"
                             : "GACHA_PROBABILITY_MODAL_CATEGORY_DIAMOND_RARE4_TITLE"));
}

void GachaProbabilityModal::UpdateContent(const std::vector<Probability>& rows) {
  // Clears the rows of the previous view. The template is a child of the same parent and must
  // survive, as the new rows are cloned from it.
  for (const auto& child : _content->GetChildren()) {
    if (child != _cell) child->Destroy();
  }
  _cell->SetActive(true);
  for (const Probability& probability : rows) {
    const Ref<GameObject> row = _cell->Clone(_content);
    row->Find("Rarity")->GetComponent<Text>()->SetText(RarityLabel(probability.Rarity));
    row->FindDescendant("Names")->GetComponent<Text>()->SetText(JoinLines(probability.Names));
    row->FindDescendant("Rates")->GetComponent<Text>()->SetText(
        JoinLines(probability.Probabilities));
  }
  _cell->SetActive(false);
}

}  // namespace meridian::gacha
