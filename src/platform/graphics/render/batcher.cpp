#include "platform/graphics/render/batcher.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

void BoxGrid::Reset(const Box& area) {
  _area = area;
  const Vec2 size = area.max - area.min;
  _cellsPerPixel = {size.x > 0 ? kSide / size.x : 0, size.y > 0 ? kSide / size.y : 0};
  _entries.clear();
  _links.clear();
  _firstLinks.fill(kNone);
}

void BoxGrid::Add(const Box& box, uint32_t batch) {
  const auto entry = static_cast<uint32_t>(_entries.size());
  _entries.push_back({box, batch});
  const Cells cells = GetCells(box);
  for (int y = cells.bottom; y <= cells.top; ++y) {
    for (int x = cells.left; x <= cells.right; ++x) {
      const int cell = y * kSide + x;
      const bool isFirst = _firstLinks[cell] == kNone;
      _latestBatches[cell] = isFirst ? batch : std::max(_latestBatches[cell], batch);
      _links.push_back({entry, _firstLinks[cell]});
      _firstLinks[cell] = static_cast<uint32_t>(_links.size() - 1);
    }
  }
}

std::optional<uint32_t> BoxGrid::FindLatestOverlap(const Box& box) const {
  std::optional<uint32_t> latest;
  const Cells cells = GetCells(box);
  for (int y = cells.bottom; y <= cells.top; ++y) {
    for (int x = cells.left; x <= cells.right; ++x) {
      const int cell = y * kSide + x;
      if (_firstLinks[cell] == kNone || (latest && _latestBatches[cell] <= *latest)) continue;
      for (uint32_t link = _firstLinks[cell]; link != kNone; link = _links[link].next) {
        const Entry& entry = _entries[_links[link].entry];
        if ((!latest || entry.batch > *latest) && entry.box.Overlaps(box)) latest = entry.batch;
      }
    }
  }
  return latest;
}

// Two boxes that overlap share a point inside both, and the cell of that point lies in the cells
// of each, because the mapping to cells never decreases.
BoxGrid::Cells BoxGrid::GetCells(const Box& box) const {
  return {ToCell(box.min.x - _area.min.x, _cellsPerPixel.x),
          ToCell(box.min.y - _area.min.y, _cellsPerPixel.y),
          ToCell(box.max.x - _area.min.x, _cellsPerPixel.x),
          ToCell(box.max.y - _area.min.y, _cellsPerPixel.y)};
}

int BoxGrid::ToCell(float offset, float cellsPerPixel) const {
  const float cell = std::floor(offset * cellsPerPixel);
  return cell > 0 ? static_cast<int>(std::min(cell, float{kSide - 1})) : 0;
}

bool Batcher::State::operator==(const State& other) const {
  if (texture != other.texture || clip != other.clip || mask != other.mask) return false;
  return material == other.material || (material && other.material && *material == *other.material);
}

void Batcher::Begin(const Box& target) {
  _target = target;
  _count = 0;
  _drawn.Reset(target);
}

void Batcher::Add(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
                  Color tint) {
  Box box;
  _points.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 point = toPixels.Apply(vertex.position);
    box.Include(point);
    _points.push_back(point);
  }
  box = box.Intersect(state.clip);
  if (box.IsEmpty()) return;
  if (HidesTarget(state, box, vertices, tint)) Begin(_target);

  Batch& batch = FindBatch(state, box);
  // The vertices of a mesh mostly share a few colours.
  std::optional<Color> last;
  std::array<uint8_t, 4> color{};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    if (last != vertex.color) color = Pack(*(last = vertex.color), tint);
    batch.vertices.emplace_back(_points[i].x, _points[i].y, vertex.uv.x, vertex.uv.y, color);
  }
  _drawn.Add(box, static_cast<uint32_t>(&batch - _batches.data()));
}

bool Batcher::HidesTarget(const State& state, const Box& box, std::span<const Vertex> vertices,
                          Color tint) const {
  if (_points.size() != 4 || state.material || state.mask) return false;
  if (state.texture && !state.texture->IsOpaque()) return false;
  // A pixel is drawn when its centre is covered.
  if (!box.Contains(_target.min + kNearlyHalf) || !box.Contains(_target.max - kNearlyHalf))
    return false;
  for (size_t i = 0; i < _points.size(); ++i) {
    const Vec2 corner = _points[i];
    const Vec2 next = _points[(i + 1) % _points.size()];
    const bool isUpright = (corner.x == next.x) != (corner.y == next.y);
    if (!isUpright || Pack(vertices[i].color, tint)[3] != 255) return false;
  }
  return true;
}

Batcher::Batch& Batcher::FindBatch(const State& state, const Box& box) {
  // The earliest possible batch leaves the most room for what is drawn over this mesh.
  for (size_t i = _drawn.FindLatestOverlap(box).value_or(0); i < _count; ++i) {
    if (_batches[i].state == state) return _batches[i];
  }
  if (_count == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_count++];
  batch.state = state;
  batch.vertices.clear();
  return batch;
}

}  // namespace meridian
