/*
 * Turns plain numbers into lengths and positions along one axis, with no state between calls.
 * MeasureLine gives a line's natural length, and ArrangeLine fits such items into a given one. The
 * cell functions deal with cells of equal size.
 */
#include "platform/controls/layout/layout_math.h"

#include <algorithm>

namespace meridian {
namespace {

/// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.01f;

float Gaps(size_t count, float spacing) {
  return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

float MeasureLine(std::span<const LineItem> items, float spacing) {
  float fixed = Gaps(items.size(), spacing);
  float shares = 0;
  float sharePerGrow = 0;
  for (const LineItem& item : items) {
    if (item.grow > 0) {
      shares += item.grow;
      // The neediest item sets the length of one share: sizes 30 and 80 with grow 1 and 2 give 40
      // a share, 120 in all.
      sharePerGrow = std::max(sharePerGrow, item.size / item.grow);
    } else {
      fixed += item.size;
    }
  }
  return fixed + shares * sharePerGrow;
}

std::vector<LineSlot> ArrangeLine(std::span<const LineItem> items, float length, float spacing,
                                  float alignment) {
  float spare = length - Gaps(items.size(), spacing);
  float shares = 0;
  float shrinkable = 0;
  for (const LineItem& item : items) {
    if (item.grow > 0) {
      shares += item.grow;
      continue;
    }
    spare -= item.size;
    if (item.shrinks) shrinkable += item.size;
  }
  // No more is taken than the shrinking items have, so none goes below zero; what is still missing
  // leaves the line longer than `length`.
  const float shrunk = std::clamp(-spare, 0.f, shrinkable);
  const float grown = shares > 0 ? std::max(spare, 0.f) : 0;

  std::vector<LineSlot> slots;
  slots.reserve(items.size());
  float start = (spare + shrunk - grown) * alignment;
  for (const LineItem& item : items) {
    float size = item.size;
    if (item.grow > 0) {
      size = grown * item.grow / shares;
    } else if (item.shrinks && shrunk > 0) {
      size -= shrunk * item.size / shrinkable;
    }
    slots.push_back({start, size});
    start += size + spacing;
  }
  return slots;
}

int CountFittingCells(float length, float cell, float spacing) {
  if (cell + spacing <= 0) return 1;
  // Each cell but the last brings a gap, hence the added spacing: 110 holds three cells of 30 with
  // gaps of 10, as 120 / 40.
  return std::max(1, static_cast<int>((length + spacing + kFitTolerance) / (cell + spacing)));
}

float MeasureCells(int count, float cell, float spacing) {
  return cell * static_cast<float>(count) + Gaps(static_cast<size_t>(count), spacing);
}

}  // namespace meridian
