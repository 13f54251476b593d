#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {

/// Base of the list, grid, paging and tab views and of their parts. Its rectangle is `Object()`.
class ViewController : public Component {
 public:
  virtual std::string GetTitle() const { return ""; }
  virtual void SetTitle(std::string) {}
};

/// A row, cell, page or tab: a view that is placed by its edges and shows one item of some data.
class ItemView : public ViewController {
 public:
  /// May lie outside the data, and then the view is hidden.
  int GetDataIndex() const { return _dataIndex; }
  void SetDataIndex(int index) { _dataIndex = index; }

  float GetHeight() const { return Object().GetSizeDelta().y; }
  void SetHeight(float height) { Object().SetSizeDelta({Object().GetSizeDelta().x, height}); }

  // The edges, as anchored positions.
  Vec2 GetTop() const { return Object().GetAnchoredPosition() + ToTop(); }
  void SetTop(Vec2 top) { Object().SetAnchoredPosition(top - ToTop()); }
  Vec2 GetBottom() const { return Object().GetAnchoredPosition() + ToBottom(); }
  void SetBottom(Vec2 bottom) { Object().SetAnchoredPosition(bottom - ToBottom()); }

 private:
  Vec2 ToTop() const { return {0, Object().GetRect().Max().y}; }
  Vec2 ToBottom() const { return {0, Object().GetRect().y}; }

  int _dataIndex = 0;
};

}  // namespace meridian
