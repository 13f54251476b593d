#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/render/geometry.h"
#include "platform/graphics/render/mesh.h"

namespace meridian {

/// A sprite, stretched or nine-sliced over a box, whose opacity multiplies what is drawn.
struct MaskShape {
  Texture* texture = nullptr;
  Box outer;
  Box inner;
  Box outerUv;
  Box innerUv;

  bool operator==(const MaskShape&) const = default;
};

/// The boxes of the meshes so far, each with its batch, filed by the cells of a grid over the
/// target, so that a new mesh looks only at the boxes near it. The grid has a cell for about four
/// of the boxes that there will be, and at least 16 by 16.
class BoxGrid {
 public:
  /// Forgets the boxes but keeps their memory.
  void Reset(const Box& area, size_t expectedBoxes = 256);
  void Add(const Box& box, uint32_t batch);
  /// The latest batch of a box that overlaps this one.
  std::optional<uint32_t> FindLatestOverlap(const Box& box) const;

 private:
  static constexpr int kLeastSide = 16;
  static constexpr int kMostSide = 256;
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Entry {
    Box box;
    uint32_t batch = 0;
  };
  /// One of the lists of entries, one for each cell, newest first.
  struct Link {
    uint32_t entry = 0;
    uint32_t next = kNone;
  };
  struct Cells {
    int left, bottom, right, top;
  };

  Cells GetCells(const Box& box) const;
  int ToCell(float offset, float cellsPerPixel) const;

  Box _area;
  int _side = 1;
  Vec2 _cellsPerPixel{0, 0};
  std::vector<Entry> _entries;
  std::vector<Link> _links;
  std::vector<uint32_t> _firstLinks;
  std::vector<uint32_t> _latestBatches;
};

/// Turns meshes into few draw calls. A mesh joins an earlier batch that is drawn alike, as long as
/// nothing that it overlaps lies in between, and a mesh that hides the whole target drops
/// those before it. Positions are the target's pixels, y up.
///
/// It works in two steps: `Add` turns each part of a mesh into a piece, with the box that it covers
/// and a digest of how it is drawn; `Finish` gathers pieces into batches, all of them or only those
/// that meet a part of the target.
class Batcher {
 public:
  struct PackedVertex {
    float x, y;
    float u, v;
    /// Premultiplied.
    std::array<uint8_t, 4> color;
  };

  struct State {
    Texture* texture = nullptr;
    const Material* material = nullptr;
    Box clip;
    std::optional<MaskShape> mask;

    /// Compares the materials by value.
    bool operator==(const State& other) const;
  };

  /// What one part of a mesh draws.
  struct Piece {
    State state;
    /// The upright box around its vertices, within its clip.
    Box box;
    /// Of its vertices, its state and the pixels of its pictures: equal digests draw alike.
    uint64_t digest = 0;
    /// Of its state alone, which pieces that can share a batch share.
    uint64_t stateDigest = 0;
    /// The graphic, and which part of its mesh, so that the next frame can find it again.
    const void* owner = nullptr;
    uint32_t part = 0;
    /// Whether it hides what lies under it wherever it draws, so that it needs no blending.
    bool isOpaque = false;
    /// Whether it is opaque and draws all of its box.
    bool hidesBox = false;
    uint32_t begin = 0;
    uint32_t end = 0;
    uint32_t batch = 0;
    /// Its quads' own boxes, when it has several that leave a quarter of its box or more
    /// uncovered, as the particles of an effect and the sides of a frame do: where
    /// `GetQuadBoxes` finds them.
    uint32_t quadsBegin = 0;
    uint32_t quadsEnd = 0;
  };

  struct Batch {
    State state;
    std::vector<PackedVertex> vertices;
    /// Around its pieces.
    Box box;
    bool isOpaque = false;
    /// Of its pieces, in order.
    uint64_t digest = 0;
  };

  /// Forgets the pieces and batches but keeps their memory.
  void Begin(const Box& target);
  /// The state's texture and material must stay alive until the batches are drawn. A material
  /// equal to a new "Default" counts as none.
  void Add(const State& state, std::span<const Vertex> vertices, const Affine& toPixels, Color tint,
           const void* owner = nullptr, uint32_t part = 0);
  /// Gathers the pieces into batches: those that meet one of `region`'s boxes, or all of them when
  /// it is empty, leaving out those that a later piece hides in each box they meet. A batch whose
  /// pieces are the same as last time is not built again.
  void Finish(std::span<const Box> region = {});

  std::span<const Piece> GetPieces() const { return _pieces; }
  /// Empty for a piece whose box says enough.
  std::span<const Box> GetQuadBoxes(const Piece& piece) const {
    return std::span(_quadBoxes).subspan(piece.quadsBegin, piece.quadsEnd - piece.quadsBegin);
  }
  std::span<const Batch> GetBatches() const { return {_batches.data(), _count}; }
  /// Whether the first piece hides the whole target, so that nothing needs to be cleared under it.
  bool HidesBackground() const { return _hidesBackground; }
  /// How many batches the last `Finish` built again.
  size_t GetRebuiltCount() const { return static_cast<size_t>(std::ranges::count(_rebuilt, true)); }

 private:
  /// Of the mesh that is being added, which covers `box`.
  bool HidesTarget(const State& state, const Box& box, std::span<const Vertex> vertices,
                   Color tint) const;
  /// Of the mesh that is being added, which may be a part of it.
  void AddPiece(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
                Color tint, const void* owner, uint32_t part, bool isOpaqueInside);
  uint32_t FindBatch(const Piece& piece);
  /// Of the part of a plain quad that shows its texture's visible part. False when nothing is.
  bool CropToVisible(const State& state, std::span<const Vertex>& vertices);
  bool CoversMuch(std::span<const Vertex> vertices, const Affine& toPixels) const;
  /// Of a plain quad of a picture whose cells are known, or of a few such quads side by side as a
  /// nine-sliced picture makes: cuts each quad that covers much into the quads that show its partly
  /// clear cells and those that show its opaque ones, and keeps the others whole. False when no
  /// quad is cut.
  bool CutToCells(const State& state, std::span<const Vertex> vertices, const Affine& toPixels);
  /// Adds the cut quads of one such quad. False when it is no such quad.
  bool CutQuadToCells(const State& state, std::span<const Vertex> vertices);
  /// Of the piece that is being added, from its points.
  void AddQuadBoxes(Piece& piece);

  Box _target;
  bool _hidesBackground = false;
  BoxGrid _drawn;
  std::vector<PackedVertex> _packed;
  std::vector<Piece> _pieces;
  std::vector<Box> _quadBoxes;
  std::vector<Batch> _batches;
  size_t _count = 0;
  /// The batches of each state, in order.
  std::unordered_map<uint64_t, std::vector<uint32_t>> _batchesByState;
  /// Of the mesh that is being added.
  std::vector<Vec2> _points;
  std::array<Vertex, 4> _cropped;
  std::vector<Vertex> _seeThroughQuads;
  std::vector<Vertex> _opaqueQuads;
  std::vector<Box> _sliceBoxes;
  /// Cells of a kind along a row, which the rows above it may repeat.
  struct Run {
    int left, right, bottom;
    bool isOpaque;
    bool goesOn;
  };
  std::vector<Run> _openRuns;
  /// Of the batches that are being gathered.
  std::vector<uint64_t> _newDigests;
  /// Of each box of the region: the last piece that hides all of it.
  std::vector<size_t> _hiddenBelow;
  std::vector<bool> _rebuilt;
};

}  // namespace meridian
