#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/render/batcher.h"

namespace meridian {

/// A part of the target, as a few upright boxes of whole pixels.
class Region {
 public:
  static constexpr size_t kMostBoxes = 16;

  /// Drawing a box of its own costs about as much as drawing `boxCost` more pixels, so two boxes
  /// that overlap join where their union holds no more than that beyond the two.
  explicit Region(float boxCost = 0) : _boxCost(boxCost) {}

  /// Grows the box to whole pixels, and to one more on each side. A box that it overlaps joins it
  /// where their union is no larger than the two and a box's cost; elsewhere it adds the parts
  /// that the region lacks. Boxes apart stay apart, which draws fewer pixels than their union,
  /// but for when there would be too many: then the two that grow least by it join.
  void Add(const Box& box);
  void Clear() { _boxes.clear(); }

  std::span<const Box> GetBoxes() const { return _boxes; }
  bool IsEmpty() const { return _boxes.empty(); }
  /// In pixels; the boxes never overlap.
  float GetArea() const;

 private:
  /// Joins the two boxes that grow least by it, and then whatever their union overlaps.
  void JoinClosest();

  float _boxCost;
  std::vector<Box> _boxes;
  /// Of the box that is being added.
  std::vector<Box> _parts;
  std::vector<Box> _rest;
};

/// Tells what differs between one frame drawn into a target and the next, from the pieces that the
/// batcher made of each: where a piece came, went, changed or moved in the order, before and after.
class DamageTracker {
 public:
  /// A frame whose damage is more than this share of the target is drawn whole.
  static constexpr float kMostShare = 0.6f;
  /// Of the target: what drawing a box of its own costs, in pixels that need not be drawn.
  static constexpr float kBoxShare = 0.025f;

  /// Compares the frame with the last one, which it then forgets. Nothing means the whole target:
  /// the first frame, a new size or background, or damage over most of it.
  std::optional<Region> Compare(const Batcher& batcher, const Box& target, Color background);
  /// Has the next frame drawn whole.
  void Forget() { _target.reset(); }

 private:
  struct Footprint {
    const void* owner = nullptr;
    uint32_t part = 0;
    Box box;
    uint64_t digest = 0;
    /// Of the quads' boxes, in `_lastQuads` or `_nowQuads`; none when the box says enough.
    uint32_t quadsBegin = 0;
    uint32_t quadsEnd = 0;
  };

  void AddChanges(Region& damage) const;
  /// Where the piece of the last frame, and the one of this frame, drew.
  void AddBoth(const Footprint& last, const Footprint& now, Region& damage) const;

  std::vector<Footprint> _last;
  std::vector<Footprint> _now;
  std::vector<Box> _lastQuads;
  std::vector<Box> _nowQuads;
  std::optional<Box> _target;
  Color _background;
};

}  // namespace meridian
