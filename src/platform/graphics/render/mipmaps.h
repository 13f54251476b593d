#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/render/bitmap.h"
#include "platform/scene/math.h"

namespace meridian {

/// Which squares of a picture are clear, and which hide what lies behind them, so that a quad can
/// be drawn only where it shows something, and without blending where it hides all. The verdicts
/// hold for every sample that filtering takes within a square, at any level.
class OpacityCells {
 public:
  enum class Kind : uint8_t { Clear, Partial, Opaque };

  /// Pixels on each side of a square.
  static constexpr int kSide = 16;

  /// Of straight alpha, with its top row first.
  static OpacityCells Of(const Bitmap& bitmap);

  bool IsEmpty() const { return _kinds.empty(); }
  int GetColumns() const { return _columns; }
  int GetRows() const { return _rows; }
  /// Rows count from the bottom, as texture coordinates do.
  Kind At(int column, int row) const {
    return _kinds[static_cast<size_t>(row) * _columns + column];
  }

 private:
  int _columns = 0;
  int _rows = 0;
  std::vector<Kind> _kinds;
};

/// A picture as the graphics card takes it: premultiplied, with copies of half the size each.
struct Mipmaps {
  /// Safe on any thread. Nothing when the file is damaged. Unless `withSmaller`, one level.
  static std::optional<Mipmaps> Decode(std::string_view file, bool withSmaller);

  /// The largest first.
  std::vector<Bitmap> levels;
  bool isOpaque = false;
  /// In texture coordinates: every pixel outside it is clear, and so is every sample that filtering
  /// takes there, at any level.
  Rect visibleUv{0, 0, 1, 1};
  /// Empty for an opaque picture.
  OpacityCells cells;
};

}  // namespace meridian
