#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

// Layouts settle by themselves before each frame is drawn, and only where something changed.
// docs/controls.md gives the rules.
namespace meridian {

/// Lays out everything in the subtree now, active or not, so that its sizes can be read.
void RebuildLayout(GameObject& root);
/// Settles now whatever is waiting for the end of the frame.
void FlushLayouts();
/// For a change that the layouts around `object` cannot notice by themselves.
void MarkLayoutDirty(GameObject& object);

/// The box around the rectangles of `root` and its active descendants, in the space of `space`.
Rect GetSubtreeBounds(const GameObject& root, const GameObject& space);

/// An object's part in layout; added by itself where it is needed. It remembers the size that the
/// object was given, apart from the size that a layout drives.
class LayoutElement : public Component {
 public:
  static void Describe(Schema<LayoutElement>& schema);

  /// Limits on a size that content or a layout decides.
  Vec2 MinSize{};
  Vec2 MaxSize{std::numeric_limits<float>::max()};

  float GetGrow() const { return _grow; }
  void SetGrow(float grow);
  bool IsIgnored() const { return _ignored; }
  void SetIgnored(bool ignored);

  /// Whether it was given no size along the axis (0 is x), or has a size fitter for it.
  bool IsAutomatic(int axis);
  bool IsStretched(int axis) const;
  bool IsText() const;
  /// An image with no size at all whose sprite cannot stretch: it takes the sprite's size.
  bool IsPicture();
  /// Whether a text, a picture or a layout gives it a preferred size.
  bool HasContent();
  /// The size it was given, or else the one it prefers.
  float MeasureWidth();
  float MeasureHeight(float width);
  float Limit(int axis, float size) const;
  /// Sets the size without taking it for a given one.
  void Drive(Vec2 size);

 private:
  struct Measured {
    std::uint64_t pass = 0;
    std::optional<float> width;
    std::optional<Vec2> heightForWidth;
  };

  void Awake() override;
  void OnRectChanged() override;
  /// True when someone other than a layout has changed the size.
  bool NoteGivenSize();
  Measured& GetMeasured();

  Vec2 _given{};
  Vec2 _drivenDelta{};
  float _grow = 0;
  bool _ignored = false;
  Measured _measured;
};

/// Base of the layouts that place their object's children.
class LayoutGroup : public Component {
 public:
  enum class Alignment { Start, Center, End };

  static void Describe(Schema<LayoutGroup>& schema);

  const Insets& GetPadding() const { return _padding; }
  void SetPadding(const Insets& padding);
  /// Between columns and between rows.
  Vec2 GetSpacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing);
  void SetSpacing(float spacing) { SetSpacing(Vec2(spacing)); }
  /// `Start` is the left and the top.
  void SetAlignment(Alignment horizontal, Alignment vertical);

  virtual float GetPreferredWidth() = 0;
  virtual float GetPreferredHeight(float width) = 0;
  virtual void Arrange() = 0;
  /// False for a child that is inactive, ignored or a backdrop.
  bool Places(const GameObject& child) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
  void OnChildrenChanged() override;

  /// Whether a child with this placement and no `grow` is left to cover the layout.
  virtual bool IsBackdrop(const Placement& placement) const = 0;

  std::vector<LayoutElement*> GetElements() const;
  Vec2 GetInnerSize() const;
  bool HasAlignment(int axis) const { return (axis == 0 ? _align : _valign).has_value(); }
  /// The share of spare room that goes before the children.
  float GetAlignment(int axis, Alignment unset) const;
  /// `offset` runs right and down from the top left corner inside the padding.
  void Place(LayoutElement& element, Vec2 offset, Vec2 size) const;

 private:
  Insets _padding;
  Vec2 _spacing{};
  std::optional<Alignment> _align;
  std::optional<Alignment> _valign;
};

/// Keeps its object at the size that its text or layout prefers, whatever size it was given.
class SizeFitter : public Component {
 public:
  static void Describe(Schema<SizeFitter>& schema);

  bool FitsWidth() const { return _horizontal; }
  bool FitsHeight() const { return _vertical; }
  void SetFit(bool width, bool height);
  void Rebuild() { RebuildLayout(Object()); }

 private:
  void OnEnable() override;
  void OnRectChanged() override;

  bool _horizontal = false;
  bool _vertical = true;
};

}  // namespace meridian
