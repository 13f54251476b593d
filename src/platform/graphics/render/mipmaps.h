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

  bool IsEmpty() const { return _kinds.empty(); }
  int GetColumns() const { return _columns; }
  int GetRows() const { return _rows; }
  /// Rows count from the bottom, as texture coordinates do.
  Kind At(int column, int row) const {
    return _kinds[static_cast<size_t>(row) * _columns + column];
  }

 private:
  friend class AlphaSurvey;

  int _columns = 0;
  int _rows = 0;
  std::vector<Kind> _kinds;
};

/// A picture as the graphics card takes it: premultiplied, with copies of half the size each.
struct Mipmaps {
  /// Safe on any thread. Nothing when the file is damaged. Unless `withSmaller`, one level. With
  /// `withoutLargest` too, the levels but the largest, for a picture that is only shown so small
  /// that no pixel would sample that one.
  static std::optional<Mipmaps> Decode(std::string_view file, bool withSmaller,
                                       bool withoutLargest = false);

  /// The largest first.
  std::vector<Bitmap> levels;
  bool isOpaque = false;
  /// In texture coordinates: every pixel outside it is clear, and so is every sample that filtering
  /// takes there, at any level.
  Rect visibleUv{0, 0, 1, 1};
  /// Empty for an opaque picture.
  OpacityCells cells;
};

/// What the alpha of a picture's pixels tells of it, gathered a band of rows at a time.
class AlphaSurvey {
 public:
  explicit AlphaSurvey(PixelSize size);

  /// `count` rows of straight alpha, from row `top` on, the rows in order.
  void Add(const uint8_t* pixels, int top, int count);
  /// Once every row has been added: whether the picture is opaque, and if not where it shows.
  void Finish(Mipmaps& picture) const;

 private:
  /// Of the pixels of each square alone: whether some is not clear, and whether some is not opaque.
  struct SquareAlpha {
    bool isSeen = false;
    bool isSeeThrough = false;
  };

  void AddSeeThrough(const uint8_t* pixels, int top, int count);
  Rect GetVisibleUv() const;
  OpacityCells GetCells() const;

  PixelSize _size;
  int _columns;
  int _rows;
  /// Rows of squares count from the bottom.
  std::vector<SquareAlpha> _squares;
  bool _isOpaque = true;
  /// The pixels that are not clear lie within these.
  int _left;
  int _right = -1;
  int _top;
  int _bottom = -1;
};

}  // namespace meridian
