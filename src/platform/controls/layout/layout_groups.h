#pragma once

#include <vector>

#include "platform/controls/layout/layout.h"
#include "platform/controls/layout/layout_math.h"

namespace meridian {

/// Children side by side, from the left.
class Row : public LayoutGroup {
 public:
  static void Describe(Schema<Row>& schema);

  float GetPreferredWidth() override;
  float GetPreferredHeight(float width) override;
  void Arrange() override;

 private:
  bool IsBackdrop(const Placement& placement) const override;
  std::vector<LineSlot> GetSlots(const std::vector<LayoutElement*>& elements, float width) const;
};

/// Children one below the other, from the top.
class Column : public LayoutGroup {
 public:
  static void Describe(Schema<Column>& schema);

  float GetPreferredWidth() override;
  float GetPreferredHeight(float width) override;
  void Arrange() override;

 private:
  bool IsBackdrop(const Placement& placement) const override;
  float GetChildWidth(LayoutElement& element, float innerWidth) const;
  std::vector<LineItem> GetItems(const std::vector<LayoutElement*>& elements,
                                 float innerWidth) const;
};

/// Children in cells of one size, filled row by row.
class Grid : public LayoutGroup {
 public:
  static void Describe(Schema<Grid>& schema);

  /// Along an axis that is 0, the largest child decides; a given number of columns share the width.
  Vec2 GetCellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  /// 0 for as many as fit.
  int GetColumns() const { return _columns; }
  void SetColumns(int columns);

  float GetPreferredWidth() override;
  float GetPreferredHeight(float width) override;
  void Arrange() override;

 private:
  struct Cells {
    Vec2 size;
    int columns;
    int rows;
  };

  bool IsBackdrop(const Placement& placement) const override;
  float GetCellWidth(const std::vector<LayoutElement*>& elements) const;
  Cells GetCells(const std::vector<LayoutElement*>& elements, float innerWidth) const;

  Vec2 _cellSize{};
  int _columns = 0;
};

}  // namespace meridian
