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
    std::vector<Box> boxes;
    Box bounds;
  };

  /// Forgets the batches but keeps their memory.
  void Begin(const Box& target);
  /// The state's texture and material must stay alive until the batches are drawn.
  void Add(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
           Color tint);

  std::span<const Batch> GetBatches() const { return {_batches.data(), _count}; }

 private:
  /// Of the mesh that is being added, which covers `box`.
  bool HidesTarget(const State& state, const Box& box) const;
  Batch& FindBatch(const State& state, const Box& box);

  Box _target;
  std::vector<Batch> _batches;
  size_t _count = 0;
  std::vector<PackedVertex> _packed;
};

}  // namespace meridian
