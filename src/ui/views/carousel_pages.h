#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/views/endless_carousel.h"
#include "ui/views/grid_view.h"

namespace meridian {

/// The pages of an endless carousel, one cell of `T` each, and what tells about the page in front.
/// It sits on the carousel's strip; a screen gives it its pages and says what the front page shows.
template <class T>
class CarouselPages : public GridViewController<T> {
 public:
  /// Serves every subclass, which adds its own fields after it.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<GridViewBase>();
    schema.Field("carousel", &CarouselPages::_carousel);
  }

  /// Lays one page for each; the page in front stays where it was, if there still is one.
  void SetPages(std::vector<T> pages) {
    const int front = _carousel->GetActiveIndex();
    _pages = std::move(pages);
    this->UpdateContents();
    std::vector<Ref<GameObject>> cells;
    for (const Ref<ItemView>& cell : this->GetCells()) cells.push_back(cell->Object());
    _carousel->SetPages(std::move(cells));
    if (!std::exchange(_isListening, true)) {
      _carousel->OnLeave.AddListener(this, &CarouselPages::OnLeavePage);
      _carousel->OnArrive.AddListener(this, &CarouselPages::Arrive);
    }
    JumpTo(front);
  }

  /// Puts the page in front at once and shows what it tells, without a turn's effects.
  void JumpTo(int index) {
    if (_pages.empty()) return;
    _carousel->JumpTo(std::clamp(index, 0, static_cast<int>(_pages.size()) - 1));
    OnShowPage(_pages.at(_carousel->GetActiveIndex()), false);
  }

  bool HasPages() const { return !_pages.empty(); }
  int GetActiveDataIndex() const { return _carousel->GetActiveIndex(); }
  /// The page in front, or null before there are pages.
  const T* ActivePage() const {
    const int index = _carousel ? _carousel->GetActiveIndex() : -1;
    return index >= 0 && index < static_cast<int>(_pages.size()) ? &_pages[index] : nullptr;
  }

 protected:
  const std::vector<T>& GetData() override { return _pages; }
  const std::vector<T>& Pages() const { return _pages; }

  /// The strip starts to move: what belongs to the front page makes way.
  virtual void OnLeavePage() {}
  /// A page is in front; `hasTurned` unless the strip only sprang back or it was jumped to.
  virtual void OnShowPage(const T& page, bool hasTurned) = 0;

 private:
  void Arrive(bool hasTurned) {
    if (const T* page = ActivePage()) OnShowPage(*page, hasTurned);
  }

  Ref<EndlessCarousel> _carousel;
  std::vector<T> _pages;
  bool _isListening = false;
};

}  // namespace meridian
