#pragma once

#include <string>
#include <vector>

#include "platform/graphics/render/geometry.h"
#include "platform/scene/ref.h"

namespace meridian {

class Camera;
class Graphic;
class Mask;

/// One active graphic as a camera sees it. Transparent ones are listed too: they take presses.
struct DrawItem {
  /// Whether the screen point lies in the graphic's rectangle, less `padding`, and in its clip.
  bool Contains(Vec2 screenPoint, const Insets& padding = {}) const;
  Affine GetLocalToScreen() const;
  /// The part of the rectangle's upright box that the clip leaves; may be empty.
  Rect GetVisibleRect() const;
  /// Not faded out, and not wholly clipped or off the screen.
  bool IsVisible() const;

  bool operator==(const DrawItem&) const = default;

  Graphic* graphic = nullptr;
  /// What the canvas groups above it leave.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// In screen pixels; never beyond the screen.
  Box clip = Box::Everything();
  /// The innermost mask that has a sprite.
  const Mask* shape = nullptr;
  /// From the world to the screen.
  Affine view;
  /// World units for each unit of its canvas.
  float canvasScale = 1;
};

/// What is drawn, and in which order. It needs no graphics card. Its pointers hold until objects
/// are next destroyed, at the end of the frame.
class DrawList {
 public:
  static DrawList ForScreen();
  /// What one camera draws into its target.
  static DrawList ForCamera(const Camera& camera);

  /// Back to front.
  const std::vector<DrawItem>& GetItems() const { return _items; }
  Color GetBackground() const { return _background; }
  /// The whole target, in pixels.
  const Box& GetArea() const { return _area; }
  /// The active cameras that draw into textures, by depth.
  const std::vector<const Camera*>& GetTextureCameras() const { return _textureCameras; }

  /// One line, with the object's path, for each visible graphic that is wrong: a text that
  /// overflows its box, lacks a glyph or shows its key, or an image without its picture.
  std::vector<std::string> FindFaults() const;

 private:
  friend const DrawList& GetDrawList();
  class Builder;
  struct Cache;

  /// As new, keeping the memory.
  void Clear();

  std::vector<DrawItem> _items;
  Color _background = Color::Black();
  Box _area;
  std::vector<const Camera*> _textureCameras;
};

/// The screen's list, built again only after a change. Copy what must outlast the next call.
const DrawList& GetDrawList();

}  // namespace meridian
