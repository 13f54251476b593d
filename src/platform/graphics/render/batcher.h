#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
/// target, so that a new mesh looks only at the boxes near it.
class BoxGrid {
 public:
  /// Forgets the boxes but keeps their memory.
  void Reset(const Box& area);
  void Add(const Box& box, uint32_t batch);
  /// The latest batch of a box that overlaps this one.
  std::optional<uint32_t> FindLatestOverlap(const Box& box) const;

 private:
  static constexpr int kSide = 16;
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
  Vec2 _cellsPerPixel{0, 0};
  std::vector<Entry> _entries;
  std::vector<Link> _links;
  std::array<uint32_t, kSide * kSide> _firstLinks{};
  std::array<uint32_t, kSide * kSide> _latestBatches{};
};

/// Turns meshes into few draw calls. A mesh joins an earlier batch that is drawn alike, as long as
/// nothing that it overlaps lies in between, and a mesh that hides the whole target drops
/// those before it. Positions are the target's pixels, y up.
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

  struct Batch {
    State state;
    std::vector<PackedVertex> vertices;
  };

  /// Forgets the batches but keeps their memory.
  void Begin(const Box& target);
  /// The state's texture and material must stay alive until the batches are drawn.
  void Add(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
           Color tint);

  std::span<const Batch> GetBatches() const { return {_batches.data(), _count}; }

 private:
  /// Of the mesh that is being added, which covers `box`.
  bool HidesTarget(const State& state, const Box& box, std::span<const Vertex> vertices,
                   Color tint) const;
  Batch& FindBatch(const State& state, const Box& box);

  Box _target;
  BoxGrid _drawn;
  std::vector<Batch> _batches;
  size_t _count = 0;
  /// Of the mesh that is being added.
  std::vector<Vec2> _points;
};

}  // namespace meridian
