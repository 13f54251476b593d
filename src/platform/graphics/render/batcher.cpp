#include "platform/graphics/render/batcher.h"

#include <algorithm>

#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

constexpr float kNearlyHalf = 0.4f;

uint8_t ToByte(float value) {
  return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

std::array<uint8_t, 4> Pack(Color color, Color tint) {
  const float alpha = std::clamp(color.a * tint.a, 0.0f, 1.0f);
  return {ToByte(color.r * tint.r * alpha), ToByte(color.g * tint.g * alpha),
          ToByte(color.b * tint.b * alpha), ToByte(alpha)};
}

bool Overlaps(const Batcher::Batch& batch, const Box& box) {
  return batch.bounds.Overlaps(box) &&
         std::ranges::any_of(batch.boxes, [&](const Box& other) { return other.Overlaps(box); });
}

}  // namespace

bool Batcher::State::operator==(const State& other) const {
  if (texture != other.texture || clip != other.clip || mask != other.mask) return false;
  return material == other.material || (material && other.material && *material == *other.material);
}

void Batcher::Begin(const Box& target) {
  _target = target;
  _count = 0;
}

void Batcher::Add(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
                  Color tint) {
  Box box;
  _packed.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 point = toPixels.Apply(vertex.position);
    box.Include(point);
    _packed.push_back({point.x, point.y, vertex.uv.x, vertex.uv.y, Pack(vertex.color, tint)});
  }
  box = box.Intersect(state.clip);
  if (box.IsEmpty()) return;
  if (HidesTarget(state, box)) _count = 0;

  Batch& batch = FindBatch(state, box);
  batch.vertices.insert(batch.vertices.end(), _packed.begin(), _packed.end());
  batch.boxes.push_back(box);
  batch.bounds.Include(box.min);
  batch.bounds.Include(box.max);
}

bool Batcher::HidesTarget(const State& state, const Box& box) const {
  if (_packed.size() != 4 || state.material || state.mask) return false;
  if (state.texture && !state.texture->IsOpaque()) return false;
  // A pixel is drawn when its centre is covered.
  if (!box.Contains(_target.min + kNearlyHalf) || !box.Contains(_target.max - kNearlyHalf))
    return false;
  for (size_t i = 0; i < _packed.size(); ++i) {
    const PackedVertex& corner = _packed[i];
    const PackedVertex& next = _packed[(i + 1) % _packed.size()];
    const bool isUpright = (corner.x == next.x) != (corner.y == next.y);
    if (!isUpright || corner.color[3] != 255) return false;
  }
  return true;
}

Batcher::Batch& Batcher::FindBatch(const State& state, const Box& box) {
  // The earliest possible batch leaves the most room for what is drawn over this mesh.
  Batch* earliest = nullptr;
  for (size_t i = _count; i-- > 0;) {
    if (_batches[i].state == state) earliest = &_batches[i];
    if (Overlaps(_batches[i], box)) break;
  }
  if (earliest) return *earliest;

  if (_count == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_count++];
  batch.state = state;
  batch.vertices.clear();
  batch.boxes.clear();
  batch.bounds = {};
  return batch;
}

}  // namespace meridian
