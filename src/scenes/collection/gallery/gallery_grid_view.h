#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/package_data_request.h"
#include "scenes/collection/gallery/gallery.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"
#include "ui/views/paged_grid_view.h"

// The grid of a gallery, and its pictures. The card and the still galleries derive from these and
// give only what differs: the read request and what a tap opens.
namespace meridian::collection {

inline constexpr Color kNotOwnedTint{0.25f, 0.25f, 0.25f, 1};
/// At most this many thumbnails load at a time.
inline constexpr int kThumbnailLoadsInFlight = 100;

template <class T>
class GalleryGridView;

/// One picture. It is bound again at every page turn, so it sets all it shows each time.
template <class T>
class GalleryCell : public PagedGridCell<std::shared_ptr<T>> {
 public:
  using Item = std::shared_ptr<T>;

  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<GridViewCellBase>();
    schema.Field("_newImage", &GalleryCell::_newImage);
    schema.Field("_iconImage", &GalleryCell::_iconImage);
    schema.Handler("OnThumbnailCellButton", &GalleryCell::OnThumbnailCellButton);
  }

  void UpdateContent(const Item& item) override {
    _item = item;
    this->Object().SetName("Cell" + GetCode(*item));
    _newImage->Object().SetActive(item->UnreadFlag);
    SetPicture(_iconImage, item->ThumbnailLoadFlag ? item->GetTextureThumbnail() : Sprite());
    _iconImage->SetColor(IsOwned(*item) ? Color::White() : kNotOwnedTint);
  }

  /// A picture not yet looked at is reported as read before it opens.
  void OnThumbnailCellButton() {
    if (!_item) return;
    if (_item->UnreadFlag) {
      this->StartRoutine(RequestReadAPI(_item));
    } else if (const auto view = GetView()) {
      view->Open(_item);
    }
  }

 private:
  Ref<GalleryGridView<T>> GetView() const {
    return this->Object().template GetComponentInParent<GalleryGridView<T>>();
  }

  Routine RequestReadAPI(Item item) {
    const auto [action, key] = GetReadRequest(*item);
    const auto reply = co_await RequestUser(this, {{action, {{key, GetCode(*item)}}}});
    if (!reply) co_return;  // The common notice; nothing opens.
    item->UnreadFlag = false;
    if (_item == item) _newImage->Object().SetActive(false);
    if (const auto view = GetView()) view->Open(item);
  }

  Ref<Image> _newImage;
  Ref<Image> _iconImage;
  Item _item;
};

/// Pages of sixteen pictures, narrowed to a keeper and a kind, with the count of those held.
template <class T>
class GalleryGridView : public PagedGridView<std::shared_ptr<T>> {
 public:
  using Item = std::shared_ptr<T>;

  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<PagedGridViewBase>();
    schema.Field("_textCount", &GalleryGridView::_textCount);
    schema.Optional("_refineText", &GalleryGridView::_refineText);
    schema.Handler("OpenRefinePicker", &GalleryGridView::OpenRefinePicker);
  }

  /// Keeps the page, as the refresh after the thumbnails have loaded does.
  void SetData(std::vector<Item> items, std::string charaCode) {
    _selectCharaCode = std::move(charaCode);
    this->List().SetItems(std::move(items));
    Refilter();
  }
  void OnSelectChara(std::string code) {
    _selectCharaCode = std::move(code);
    Refilter();
    this->List().TurnTo(0);
    Refresh();
  }
  void SelectRefinePicker(int index, const std::string&) {
    if (index < 0 || index >= std::ssize(kRefineKeys)) return;
    _refineIndex = index;
    Refilter();
    this->List().TurnTo(0);
    Refresh();
  }
  void OpenRefinePicker() {
    const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
    std::vector<std::string> labels;
    for (const char* key : kRefineKeys) labels.push_back(Localize(key));
    picker->SetData(labels);
    picker->OnSelectedToggleExclusion(_refineIndex);
    picker->OnClickSelect.AddListener(this, &GalleryGridView::SelectRefinePicker);
    picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
    picker->Show();
  }
  /// Draws the page again, with the pictures loaded by now.
  void Refresh() {
    this->Show();
    _textCount->SetText(CountOwned(this->List().GetShown()));
    if (_refineText) _refineText->SetText(Localize(kRefineKeys.at(_refineIndex)));
  }

  /// Loads the thumbnails of a keeper's pictures that have none yet, and draws the page once they
  /// are in. The newest choice wins: an older run starts no more loads and leaves the drawing to
  /// it, and a picture that an older run is loading already is waited for, not loaded again.
  Routine LoadThumbnails(const PackageDataRequest* package, std::string charaCode) {
    charaCode = collection::GetSelectCharaCode(charaCode);
    const std::shared_ptr<Loads> loads = _loads;
    const int run = ++loads->latestRun;
    const auto isOvertaken = [loads, run] { return loads->latestRun != run; };
    std::vector<Item> awaited;
    for (const Item& item : this->List().GetItems()) {
      if (isOvertaken()) co_return;
      if (charaCode != SelectAll && !MatchesChara(*item, charaCode)) continue;
      if (item->ThumbnailLoadFlag) continue;
      awaited.push_back(item);
      if (!loads->inFlight.insert(item).second) continue;
      this->StartRoutine(LoadThumbnail(package, item, loads));
      if (std::ssize(loads->inFlight) >= kThumbnailLoadsInFlight) {
        co_await While([loads] { return std::ssize(loads->inFlight) >= kThumbnailLoadsInFlight; });
      }
    }
    co_await While([loads, awaited] {
      return std::ranges::any_of(awaited,
                                 [&](const Item& item) { return loads->inFlight.contains(item); });
    });
    if (!isOvertaken()) Refresh();
  }

  /// What a tap on a picture opens; the scene sets it.
  Callback<Item> onOpen;
  void Open(const Item& item) { onOpen(item); }
  int GetRefineIndex() const { return _refineIndex; }
  const std::string& GetSelectCharaCode() const { return _selectCharaCode; }

 private:
  void Refilter() { this->List().SetFilter(MakeGalleryFilter<T>(_refineIndex, _selectCharaCode)); }

  /// The thumbnails on their way, shared by every run of `LoadThumbnails`.
  struct Loads {
    std::set<Item> inFlight;
    int latestRun = 0;
  };

  static Routine LoadThumbnail(const PackageDataRequest* package, Item item,
                               std::shared_ptr<Loads> loads) {
    auto texture = co_await package->LoadTexture("/thumbnail/" + GetCode(*item) + ".png");
    item->SetTextureThumbnail(Sprite(std::move(texture)));
    loads->inFlight.erase(item);
  }

  std::shared_ptr<Loads> _loads = std::make_shared<Loads>();

  Ref<Text> _textCount;
  Ref<Text> _refineText;
  int _refineIndex = 0;
  std::string _selectCharaCode = SelectAll;
};

}  // namespace meridian::collection
