#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "ui/view_controller.h"

namespace meridian {

class Button;
class Text;

/// One page's items; `T` is their collection.
template <class T>
class AbstractPagingData {
 public:
  const T& GetData() const { return _data; }
  void SetData(T data) { _data = std::move(data); }

  int DataIndex = 0;
  std::string ObjectName;

 private:
  T _data{};
};

/// Cuts `items` into pages of `pageSize`. No items make one empty page.
template <class Item, class Page = AbstractPagingData<std::vector<Item>>>
std::vector<Page> SplitIntoPages(const std::vector<Item>& items, size_t pageSize) {
  std::vector<Page> pages;
  for (size_t first = 0; first < items.size() || pages.empty(); first += pageSize) {
    const size_t end = std::min(first + pageSize, items.size());
    pages.emplace_back().SetData({items.begin() + first, items.begin() + end});
  }
  return pages;
}

class PagingViewCellBase : public ItemView {
 public:
  std::string ObjectName;
};

/// The part of a paging view that does not depend on its pages' type: one object for each page,
/// of which one shows, two arrows and a counter.
class PagingViewBase : public ViewController {
 public:
  static void Describe(Schema<PagingViewBase>& schema);

  /// Shows the current page. When the number of pages has changed, use `ReloadContents`.
  void UpdateContents();
  bool IsReloadContentsAlwaysResetPase() const { return _isReloadContentsAlwaysResetPage; }
  int GetCurrentIndex() const { return _currentIndex; }
  int GetPageCount() const { return _pageCount; }

  Ref<Text> Denominator;
  Ref<Text> Numerator;
  Ref<Button> RightArrowButton;
  Ref<Button> LeftArrowButton;

 protected:
  /// An override awaits this first.
  Routine Start() override;
  virtual void OnClickRightArrow();
  virtual void OnClickLeftArrow();

  /// Makes every page anew.
  void ReloadContents();
  void SetCurrentIndex(int index);
  void SetPageCount(int count);
  void SetReloadContentsAlwaysResetPase(bool reset) { _isReloadContentsAlwaysResetPage = reset; }

 private:
  virtual int CountItems() = 0;
  virtual void FillCell(ItemView& cell, int index) = 0;

  void CreateCellForIndex(int index);
  void UpdateCellForIndex(ItemView& page, int index);
  void DeletePageAll();

  Ref<GameObject> _cellBase;
  std::vector<Ref<ItemView>> _cells;
  int _currentIndex = 0;
  int _pageCount = 0;
  bool _isReloadContentsAlwaysResetPage = true;
};

template <class T>
class PagingViewCell : public PagingViewCellBase {
 public:
  /// Called for hidden pages too.
  virtual void UpdateContent(const T& page) = 0;
};

/// Pages whose template carries a `PagingViewCell<T>`.
template <class T>
class PagingViewController : public PagingViewBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<PagingViewBase>();
  }

 protected:
  /// Replaces the pages, counts them and reloads.
  void LoadPages(std::vector<T> pages) {
    PagingData = std::move(pages);
    SetPageCount(CountItems());
    ReloadContents();
  }

  std::vector<T> PagingData;

 private:
  int CountItems() final { return static_cast<int>(PagingData.size()); }
  void FillCell(ItemView& cell, int index) final {
    dynamic_cast<PagingViewCell<T>&>(cell).UpdateContent(PagingData.at(index));
  }
};

}  // namespace meridian
