#pragma once

#include <utility>
#include <vector>

#include "ui/views/grid_view.h"
#include "ui/views/list_view.h"

namespace meridian {

/// A list or grid that holds its own items, which is all that most screens need:
///
///     class LetterList : public DataListView<Letter> {};
///     MERIDIAN_COMPONENT(LetterList);
template <class T, template <class> class View>
class DataView : public View<T> {
 public:
  void LoadData(std::vector<T> items) {
    SetData(std::move(items));
    this->UpdateContents();
  }
  /// Stores without showing.
  void SetData(std::vector<T> items) { _items = std::move(items); }
  const std::vector<T>& GetData() override { return _items; }

 private:
  std::vector<T> _items;
};

template <class T>
using DataListView = DataView<T, ListViewController>;
template <class T>
using DataGridView = DataView<T, GridViewController>;

}  // namespace meridian
