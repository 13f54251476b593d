#pragma once

#include <span>
#include <vector>

namespace meridian {

/// What one child asks of a row or a column, along its axis.
struct LineItem {
  float size = 0;
  /// Share of the room that the others leave; `size` then counts only where there is no limit.
  float grow = 0;
  /// May be made smaller when the line is too short, as a text that wraps.
  bool shrinks = false;
};

struct LineSlot {
  float start = 0;
  float size = 0;
  bool operator==(const LineSlot&) const = default;
};

/// The length that `items` take when nothing limits them.
float MeasureLine(std::span<const LineItem> items, float spacing);

/// Places `items` within `length`. `alignment` is the share of the spare room put before them.
std::vector<LineSlot> ArrangeLine(std::span<const LineItem> items, float length, float spacing,
                                  float alignment);

/// How many cells fit side by side in `length`; at least one.
int CountFittingCells(float length, float cell, float spacing);

/// The length of `count` cells with their gaps.
float MeasureCells(int count, float cell, float spacing);

}  // namespace meridian
