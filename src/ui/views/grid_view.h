#pragma once

#include <vector>

#include "platform/scene/templates/schema.h"
#include "ui/view_controller.h"

namespace meridian {

class Badge;
class Button;
class Grid;
class Image;

class GridViewCellBase : public ItemView {
 public:
  static void Describe(Schema<GridViewCellBase>& schema);

  bool HasBadge() const { return Object().Find("Badge") != nullptr; }
  Ref<Button> GetButton() const;
  /// Gives the cell's own image the look of `background`.
  void SetImage(const Image& background);

  Ref<meridian::Badge> Badge;
};

/// The part of a grid that does not depend on its cells' type. It sits beside a grid layout, and
/// keeps one cell for each item.
class GridViewBase : public ViewController {
 public:
  static void Describe(Schema<GridViewBase>& schema);

  Ref<Grid> GetGridLayoutGroup() const;
  /// In index order. Those past the end of the data are hidden.
  const std::vector<Ref<ItemView>>& GetCells() const { return _cells; }

 protected:
  /// An override awaits this first.
  Routine Start() override;
  /// Call it whenever the data has changed.
  void UpdateContents();

  Ref<GameObject> _cellBase;

 private:
  virtual int CountItems() = 0;
  virtual void FillCell(ItemView& cell, int index) = 0;

  std::vector<Ref<ItemView>> _cells;
};

template <class T>
class GridViewCell : public GridViewCellBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<GridViewCellBase>();
  }

  virtual void UpdateContent(const T& item) = 0;
};

/// A grid whose cell template carries a `GridViewCell<T>`.
template <class T>
class GridViewController : public GridViewBase {
 public:
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<GridViewBase>();
  }

 protected:
  virtual const std::vector<T>& GetData() = 0;

 private:
  int CountItems() final { return static_cast<int>(GetData().size()); }
  void FillCell(ItemView& cell, int index) final {
    dynamic_cast<GridViewCell<T>&>(cell).UpdateContent(GetData()[index]);
  }
};

}  // namespace meridian
