#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The items that a paged list shows and the page it is on, as plain data: a screen's rules can be
// tested without the engine. `PagedGridView` draws one.
namespace meridian {

/// One way to order a paged list: the key of its label and a strict "comes before". Equal items
/// keep the order that they were given in; an empty `before` keeps that order whole.
template <class T>
struct ListOrder {
  std::string labelKey;
  std::function<bool(const T&, const T&)> before;
};

/// One way to narrow a paged list: the key of its label (or a name to show as it is) and what to
/// keep. An empty `keep` keeps everything.
template <class T>
struct ListFilter {
  std::string label;
  std::function<bool(const T&)> keep;
};

template <class T>
class PagedList {
 public:
  explicit PagedList(int pageSize = 20) { SetPageSize(pageSize); }

  void SetPageSize(int pageSize) {
    _pageSize = std::max(pageSize, 1);
    Rebuild();
  }
  int GetPageSize() const { return _pageSize; }

  /// Replaces every item. The page stays, unless the new last page is before it.
  void SetItems(std::vector<T> items) {
    _items = std::move(items);
    Rebuild();
  }
  const std::vector<T>& GetItems() const { return _items; }

  void SetFilter(ListFilter<T> filter) {
    _filter = std::move(filter);
    Rebuild();
  }
  const ListFilter<T>& GetFilter() const { return _filter; }

  void SetOrder(ListOrder<T> order) {
    _order = std::move(order);
    Rebuild();
  }
  const ListOrder<T>& GetOrder() const { return _order; }

  /// The items that pass the filter, in order.
  const std::vector<T>& GetShown() const { return _shown; }
  bool IsEmpty() const { return _shown.empty(); }

  /// Counted from 0. An empty list has one page.
  int GetPage() const { return _page; }
  int CountPages() const {
    return std::max<int>(1, (static_cast<int>(_shown.size()) + _pageSize - 1) / _pageSize);
  }
  /// Where the current page starts in `GetShown`.
  int GetPageStart() const { return _page * _pageSize; }
  std::span<const T> GetPageItems() const {
    const auto first = std::min<size_t>(GetPageStart(), _shown.size());
    const auto end = std::min<size_t>(first + _pageSize, _shown.size());
    return std::span<const T>(_shown).subspan(first, end - first);
  }

  /// False, changing nothing, when there is no such page or it is the current one.
  bool TurnTo(int page) {
    if (page < 0 || page >= CountPages() || page == _page) return false;
    _page = page;
    return true;
  }
  bool TurnForward() { return TurnTo(_page + 1); }
  bool TurnBack() { return TurnTo(_page - 1); }

 private:
  void Rebuild() {
    _shown.clear();
    for (const T& item : _items) {
      if (!_filter.keep || _filter.keep(item)) _shown.push_back(item);
    }
    if (_order.before) std::ranges::stable_sort(_shown, _order.before);
    _page = std::min(_page, CountPages() - 1);
  }

  int _pageSize = 20;
  std::vector<T> _items;
  std::vector<T> _shown;
  ListFilter<T> _filter;
  ListOrder<T> _order;
  int _page = 0;
};

}  // namespace meridian
