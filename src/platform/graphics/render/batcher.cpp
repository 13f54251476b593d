/*
 * Gathers meshes as pieces in pixel space and joins them into batches without disturbing the order
 * of those that overlap. The calls run `Begin`, then `Add` in drawing order, then `Finish`. `Add`
 * may cut a picture into opaque and see-through quads or crop it to its visible part, and
 * `AddPiece` stores the packed vertices with digests of state and content. `Finish` drops what the
 * region does not show, finds a batch for each remaining piece, and copies vertices only where a
 * batch's digest has changed. For that comparison, `_batches` outlives `Begin`.
 */
#include "platform/graphics/render/batcher.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <ranges>

#include "platform/graphics/material.h"
#include "platform/graphics/render/digest.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

constexpr float kNearlyHalf = 0.4f;
constexpr uint32_t kUnbatched = UINT32_MAX;
/// Of the target: a smaller piece is damaged whole, and a smaller quad is not cut to cells.
constexpr float kSmallShare = 0.02f;
/// The quads of a nine-sliced picture.
constexpr size_t kMostSlices = 9;

uint8_t ToByte(float value) {
  // The comparison sends NaN to 0 along with negative values, and adding 0.5 rounds: 0.5 becomes
  // 128.
  return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

std::array<uint8_t, 4> Pack(Color color, Color tint) {
  // The colour is multiplied by its alpha: pure red at an alpha of 0.5 packs to 128, 0, 0, 128.
  const float alpha = std::clamp(color.a * tint.a, 0.0f, 1.0f);
  return {ToByte(color.r * tint.r * alpha), ToByte(color.g * tint.g * alpha),
          ToByte(color.b * tint.b * alpha), ToByte(alpha)};
}

void AddBox(Digest& digest, const Box& box) {
  for (const float value : {box.min.x, box.min.y, box.max.x, box.max.y}) digest.Add(value);
}

/// What batching tells states apart by; equal states have equal digests.
uint64_t DigestState(const Batcher::State& state) {
  Digest digest;
  digest.Add(state.texture);
  // By content and not by address, to agree with `State::operator==`, which also takes two
  // materials with equal values as the same.
  digest.Add(state.material ? state.material->GetDigest() : 0);
  AddBox(digest, state.clip);
  if (state.mask) {
    digest.Add(state.mask->texture);
    for (const Box& box :
         {state.mask->outer, state.mask->inner, state.mask->outerUv, state.mask->innerUv}) {
      AddBox(digest, box);
    }
  }
  return digest.Get();
}

uint64_t GetStamp(const Texture* texture) { return texture ? texture->GetStamp() : 0; }

bool Holds(const Box& outer, const Box& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

/// Of four points: whether they are the corners of an upright box.
bool IsUpright(std::span<const Vec2> points, const Box& box) {
  return points.size() == 4 && std::ranges::all_of(points, [&](Vec2 point) {
           return (point.x == box.min.x || point.x == box.max.x) &&
                  (point.y == box.min.y || point.y == box.max.y);
         });
}

/// Where `low` and `high` lie on the way from `from` to `to`, as shares of it within [0, 1].
std::pair<float, float> GetShares(float from, float to, float low, float high) {
  // The ends must differ, which `IsMadeQuad` has checked for texture coordinates. They may run
  // backwards: from 1 to 0, the range 0.25 to 0.5 gives 0.75 and 0.5, which are then swapped.
  float first = (low - from) / (to - from);
  float last = (high - from) / (to - from);
  if (first > last) std::swap(first, last);
  return {std::max(first, 0.0f), std::min(last, 1.0f)};
}

/// Whether four vertices are a quad that `Mesh::MakeQuad` made: upright in its own space, with its
/// corners' texture coordinates on a rectangle of some width and height, and of one colour.
bool IsMadeQuad(std::span<const Vertex> vertices) {
  if (vertices.size() != 4) return false;
  const Vertex& low = vertices[0];
  const Vertex& high = vertices[2];
  // The corners go round from `low`: the second has its x and the y of `high`, the fourth the
  // reverse. Cropping and cutting rely on this, since they work out every new corner from `low`
  // and `high` alone.
  const auto isCorner = [&](const Vertex& vertex, const Vertex& x, const Vertex& y) {
    return vertex.position.x == x.position.x && vertex.position.y == y.position.y &&
           vertex.uv.x == x.uv.x && vertex.uv.y == y.uv.y && vertex.color == low.color;
  };
  return isCorner(vertices[1], low, high) && isCorner(vertices[3], high, low) &&
         high.color == low.color && low.uv.x != high.uv.x && low.uv.y != high.uv.y;
}

}  // namespace

void BoxGrid::Reset(const Box& area, size_t expectedBoxes) {
  _area = area;
  // Aims at about four boxes to a cell: 400 boxes ask for 10 cells along each side, before the
  // limits apply.
  _side = std::clamp(static_cast<int>(std::ceil(std::sqrt(expectedBoxes / 4.0))), kLeastSide,
                     kMostSide);
  const Vec2 size = area.max - area.min;
  const auto side = static_cast<float>(_side);
  // An area without width or height puts everything in cell 0 of that axis instead of dividing by
  // zero.
  _cellsPerPixel = {size.x > 0 ? side / size.x : 0, size.y > 0 ? side / size.y : 0};
  _entries.clear();
  _links.clear();
  _firstLinks.assign(static_cast<size_t>(_side) * _side, kNone);
  _latestBatches.assign(_firstLinks.size(), 0);
}

void BoxGrid::Add(const Box& box, uint32_t batch) {
  const auto entry = static_cast<uint32_t>(_entries.size());
  // A box is stored once, and each cell that it touches gets a link to it.
  _entries.push_back({box, batch});
  const Cells cells = GetCells(box);
  for (int y = cells.bottom; y <= cells.top; ++y) {
    for (int x = cells.left; x <= cells.right; ++x) {
      const int cell = y * _side + x;
      const bool isFirst = _firstLinks[cell] == kNone;
      _latestBatches[cell] = isFirst ? batch : std::max(_latestBatches[cell], batch);
      // The new link goes in front of the cell's chain and points at the former first one, so all
      // chains share a single array.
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
      const int cell = y * _side + x;
      // A cell whose highest batch is no later than the one already found cannot improve the
      // answer, and its chain is not walked.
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
  // Limited while still a float, so that a box far outside cannot overflow the integer. Whatever
  // lies beyond the area falls into the cells at its edge.
  return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(_side - 1))) : 0;
}

bool Batcher::State::operator==(const State& other) const {
  if (texture != other.texture || clip != other.clip || mask != other.mask) return false;
  // The addresses are tried first because comparing contents walks the maps of both materials.
  return material == other.material || (material && other.material && *material == *other.material);
}

void Batcher::Begin(const Box& target) {
  _target = target;
  // `AddPiece` also comes here in the middle of a frame, and sets this flag again afterwards.
  _hidesBackground = false;
  _count = 0;
  _pieces.clear();
  _packed.clear();
  _quadBoxes.clear();
}

void Batcher::Add(const State& given, std::span<const Vertex> vertices, const Affine& toPixels,
                  Color tint, const void* owner, uint32_t part) {
  // A material that draws as none would is none, so that what it draws may be opaque.
  static const Material kPlain("Default");
  State state = given;
  if (state.material && *state.material == kPlain) state.material = nullptr;
  // A picture kept as coverage holds its opacity alone, and is drawn in its colour.
  if (state.texture) tint = tint * state.texture->GetTint();
  if (CutToCells(state, vertices, toPixels)) {
    // An empty list adds no piece, so a picture that is opaque throughout gives one, and one whose
    // cells are all clear gives none.
    AddPiece(state, _seeThroughQuads, toPixels, tint, owner, part, /*isOpaqueInside=*/false);
    AddPiece(state, _opaqueQuads, toPixels, tint, owner, part, /*isOpaqueInside=*/true);
    return;
  }
  if (CropToVisible(state, vertices)) {
    AddPiece(state, vertices, toPixels, tint, owner, part, /*isOpaqueInside=*/false);
  }
}

// A small quad gains too little from being cut to pay for its extra quads.
bool Batcher::CoversMuch(std::span<const Vertex> vertices, const Affine& toPixels) const {
  if (vertices.size() != 4) return false;
  const Vec2 corner = toPixels.Apply(vertices[0].position);
  const Vec2 a = toPixels.Apply(vertices[1].position) - corner;
  const Vec2 b = toPixels.Apply(vertices[3].position) - corner;
  const Vec2 target = _target.max - _target.min;
  // The cross product of two sides is the quad's area even when it is turned. For a target of 1000
  // by 500 the least is 10000 pixels.
  return std::abs(a.x * b.y - a.y * b.x) >= kSmallShare * target.x * target.y;
}

void Batcher::AddPiece(const State& state, std::span<const Vertex> vertices, const Affine& toPixels,
                       Color tint, const void* owner, uint32_t part, bool isOpaqueInside) {
  if (vertices.empty()) return;
  Box box;
  _points.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 point = toPixels.Apply(vertex.position);
    box.Include(point);
    _points.push_back(point);
  }
  // Only the box is narrowed. The vertices stay whole, and the clip travels with the state.
  box = box.Intersect(state.clip);
  if (box.IsEmpty()) return;
  // Nothing added earlier can be seen any more, so the list starts again with this piece. This
  // must come before `piece.begin` is taken, as `Begin` empties `_packed`; it leaves `_points`,
  // which are still needed below.
  if (HidesTarget(state, box, vertices, tint)) {
    Begin(_target);
    _hidesBackground = true;
  }

  Piece piece{.state = state,
              .box = box,
              .stateDigest = DigestState(state),
              .owner = owner,
              .part = part,
              .begin = static_cast<uint32_t>(_packed.size())};
  // The state's digest decides which batch a piece may join. This one also covers the textures'
  // stamps and the vertices, so that new pixels in the same texture count as a change of content.
  Digest digest;
  digest.Add(piece.stateDigest);
  digest.Add(GetStamp(state.texture));
  if (state.mask) digest.Add(GetStamp(state.mask->texture));
  if (state.material) {
    for (const auto& [name, texture] : state.material->GetTextures()) {
      digest.Add(GetStamp(texture.get()));
    }
  }
  // A first answer, which the loop below takes back as soon as a vertex colour packs to an alpha
  // under 255.
  piece.isOpaque = !state.material && !state.mask &&
                   (!state.texture || state.texture->IsOpaque() || isOpaqueInside);
  // Measured against the clipped box, so a quad that the clip cuts does not count as upright and
  // is not used to hide others.
  const bool isUpright = IsUpright(_points, box);
  // The vertices of a mesh mostly share a few colours.
  std::optional<Color> last;
  std::array<uint8_t, 4> color{};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    if (last != vertex.color) {
      color = Pack(*(last = vertex.color), tint);
      piece.isOpaque &= color[3] == 255;
    }
    _packed.emplace_back(_points[i].x, _points[i].y, vertex.uv.x, vertex.uv.y, color);
  }
  piece.end = static_cast<uint32_t>(_packed.size());
  piece.hidesBox = piece.isOpaque && isUpright;
  // The opaque parts of a picture go into batches of their own, which need no blending.
  if (isOpaqueInside && piece.isOpaque) {
    // Both parts of a cut picture have equal states, so only a different digest keeps `FindBatch`
    // from putting them together.
    Digest salted;
    salted.Add(piece.stateDigest);
    salted.Add(uint64_t{1});
    piece.stateDigest = salted.Get();
    digest.Add(piece.stateDigest);
  }
  // These are raw bytes, so anything left unset in a `PackedVertex` would make equal pieces look
  // different.
  digest.AddBytes(&_packed[piece.begin], (piece.end - piece.begin) * sizeof(PackedVertex));
  piece.digest = digest.Get();
  AddQuadBoxes(piece);
  _pieces.push_back(piece);
}

void Batcher::AddQuadBoxes(Piece& piece) {
  constexpr size_t kCorners = std::tuple_size_v<Quad>;
  const Vec2 size = piece.box.max - piece.box.min;
  const Vec2 target = _target.max - _target.min;
  // A single quad is described by the piece's own box already, and a small piece is not worth the
  // list.
  if (_points.size() <= kCorners || _points.size() % kCorners != 0 ||
      size.x * size.y < kSmallShare * target.x * target.y) {
    return;
  }
  const auto begin = static_cast<uint32_t>(_quadBoxes.size());
  float area = 0;
  for (size_t i = 0; i < _points.size(); i += kCorners) {
    Box box;
    for (size_t corner = i; corner < i + kCorners; ++corner) box.Include(_points[corner]);
    box = box.Intersect(piece.state.clip);
    if (box.IsEmpty()) continue;
    area += (box.max.x - box.min.x) * (box.max.y - box.min.y);
    _quadBoxes.push_back(box);
  }
  // Separate boxes are kept only for a sparse mesh: in a box of 400 by 100, quads that add up to
  // 25000 pixels keep theirs, while 35000 exceeds the limit of 30000 and the boxes are taken off
  // again. Quads that overlap are counted twice, which leans towards the single box.
  if (area < size.x * size.y * 3 / 4) {
    piece.quadsBegin = begin;
    piece.quadsEnd = static_cast<uint32_t>(_quadBoxes.size());
  } else {
    _quadBoxes.resize(begin);
  }
}

void Batcher::Finish(std::span<const Box> region) {
  _count = 0;
  // The lists keep their memory, unless states of old frames have piled up.
  if (_batchesByState.size() > 4 * _pieces.size() + 64) _batchesByState.clear();
  for (auto& [state, batches] : _batchesByState) batches.clear();
  _newDigests.clear();
  _drawn.Reset(_target, _pieces.size());
  _hiddenBelow.assign(region.size(), 0);
  for (size_t i = 0; i < _pieces.size(); ++i) {
    if (!_pieces[i].hidesBox) continue;
    for (size_t part = 0; part < region.size(); ++part) {
      // Ends as the last piece that covers this part of the region. If that is piece 3, pieces 0
      // to 2 cannot be seen there, while piece 3 itself still is; 0 hides nothing.
      if (Holds(_pieces[i].box, region[part].Intersect(_target))) _hiddenBelow[part] = i;
    }
  }
  for (size_t i = 0; i < _pieces.size(); ++i) {
    Piece& piece = _pieces[i];
    const auto isShown = [&](size_t part) {
      return i >= _hiddenBelow[part] && region[part].Overlaps(piece.box);
    };
    // An empty region stands for the whole target, and then no piece is left out.
    if (!region.empty() &&
        !std::ranges::any_of(std::views::iota(size_t{0}, region.size()), isShown)) {
      piece.batch = kUnbatched;
      continue;
    }
    // The grid must hold just the earlier pieces while a batch is sought, so each piece enters it
    // only afterwards.
    piece.batch = FindBatch(piece);
    _drawn.Add(piece.box, piece.batch);
    Batch& batch = _batches[piece.batch];
    batch.box.Include(piece.box.min);
    batch.box.Include(piece.box.max);
    batch.isOpaque &= piece.isOpaque;
    Digest digest;
    // Chained onto the digest so far, so that the order of the pieces counts as well as their
    // content.
    digest.Add(_newDigests[piece.batch]);
    digest.Add(piece.digest);
    _newDigests[piece.batch] = digest.Get();
  }
  // A batch whose pieces are the same keeps its vertices.
  std::vector<bool>& rebuilt = _rebuilt;
  rebuilt.assign(_count, false);
  for (size_t i = 0; i < _count; ++i) {
    // Batches are compared by position. One that is new near the front shifts those behind it,
    // which are then usually built again.
    if (_batches[i].digest == _newDigests[i] && !_batches[i].vertices.empty()) continue;
    rebuilt[i] = true;
    _batches[i].digest = _newDigests[i];
    _batches[i].vertices.clear();
  }
  for (const Piece& piece : _pieces) {
    if (piece.batch == kUnbatched || !rebuilt[piece.batch]) continue;
    // Pieces are copied in drawing order, so those that overlap within one batch still cover each
    // other correctly.
    _batches[piece.batch].vertices.insert(_batches[piece.batch].vertices.end(),
                                          _packed.begin() + piece.begin,
                                          _packed.begin() + piece.end);
  }
}

bool Batcher::HidesTarget(const State& state, const Box& box, std::span<const Vertex> vertices,
                          Color tint) const {
  // Relies on `_points` holding these same vertices in pixels, as `AddPiece` has just left them.
  // On a target from 0 to 100, the clipped box has to reach from 0.4 to 99.6, which takes in the
  // outermost pixel centres at 0.5 and 99.5.
  if (_points.size() != 4 || state.material || state.mask) return false;
  if (state.texture && !state.texture->IsOpaque()) return false;
  // A pixel is drawn when its centre is covered.
  if (!box.Contains(_target.min + kNearlyHalf) || !box.Contains(_target.max - kNearlyHalf))
    return false;
  for (size_t i = 0; i < _points.size(); ++i) {
    const Vec2 corner = _points[i];
    const Vec2 next = _points[(i + 1) % _points.size()];
    // Neighbouring corners must share exactly one coordinate: sharing none means a slanted edge,
    // sharing both an edge without length.
    const bool isUpright = (corner.x == next.x) != (corner.y == next.y);
    if (!isUpright || Pack(vertices[i].color, tint)[3] != 255) return false;
  }
  return true;
}

uint32_t Batcher::FindBatch(const Piece& piece) {
  // The earliest possible batch leaves the most room for what is drawn over this mesh.
  const uint32_t earliest = _drawn.FindLatestOverlap(piece.box).value_or(0);
  // The indices ascend, because each new batch is appended with the next number, and `lower_bound`
  // depends on it. Say batch 0 holds text and batch 1 a picture: more text clear of the picture
  // joins batch 0, but text over the picture searches from 1 and opens batch 2.
  std::vector<uint32_t>& alike = _batchesByState[piece.stateDigest];
  for (auto found = std::ranges::lower_bound(alike, earliest); found != alike.end(); ++found) {
    // The full comparison guards against two different states that share a digest.
    if (_batches[*found].state == piece.state) return *found;
  }
  if (_count == _batches.size()) _batches.emplace_back();
  const auto index = static_cast<uint32_t>(_count++);
  // A slot of an earlier frame may be reused here. Its old digest and vertices are left in place
  // on purpose, for `Finish` to compare.
  Batch& batch = _batches[index];
  batch.state = piece.state;
  batch.box = {};
  batch.isOpaque = true;
  _newDigests.push_back(0);
  alike.push_back(index);
  return index;
}

// It crops only a quad that `Mesh::MakeQuad` made; any other is drawn whole.
bool Batcher::CropToVisible(const State& state, std::span<const Vertex>& vertices) {
  // True means that `vertices` should be drawn, perhaps replaced by a smaller quad; false means
  // that none of it can be seen. A repeating texture shows its picture again beyond its edges, so
  // one visible rectangle cannot describe it.
  if (vertices.size() != 4 || !state.texture || state.texture->GetWrap() == TextureWrap::Repeat) {
    return true;
  }
  const Rect& visible = state.texture->GetVisibleUv();
  if (visible == Rect{0, 0, 1, 1} || !IsMadeQuad(vertices)) return true;
  const Vertex& low = vertices[0];
  const Vertex& high = vertices[2];
  const auto [left, right] = GetShares(low.uv.x, high.uv.x, visible.x, visible.Max().x);
  const auto [bottom, top] = GetShares(low.uv.y, high.uv.y, visible.y, visible.Max().y);
  // With a visible range of 0.25 to 0.75, a quad that spans coordinates 0 to 1 over 200 units
  // shrinks to 50 to 150. One that spans 0 to 0.2 gets the shares 1.25 and 1, and is dropped.
  if (left >= right || bottom >= top) return false;
  if (left == 0 && bottom == 0 && right == 1 && top == 1) return true;
  const auto at = [&](float x, float y) {
    const Vec2 share{x, y};
    return Vertex{low.position + (high.position - low.position) * share,
                  low.uv + (high.uv - low.uv) * share, low.color};
  };
  _cropped = {at(left, bottom), at(left, top), at(right, top), at(right, bottom)};
  // The span now points into the member `_cropped`, which lasts until the next crop; a local array
  // would be gone before `AddPiece` reads it.
  vertices = _cropped;
  return true;
}

bool Batcher::CutToCells(const State& state, std::span<const Vertex> vertices,
                         const Affine& toPixels) {
  constexpr size_t kCorners = std::tuple_size_v<Quad>;
  _seeThroughQuads.clear();
  _opaqueQuads.clear();
  // On a false answer the caller draws the mesh as it was given and ignores both lists. The limit
  // of nine quads also keeps the comparison of each pair below short.
  if (!state.texture || state.texture->GetOpacityCells().IsEmpty() || vertices.empty() ||
      vertices.size() % kCorners != 0 || vertices.size() > kMostSlices * kCorners) {
    return false;
  }
  // The quads then go in another order, which only quads that do not overlap allow.
  _sliceBoxes.clear();
  for (size_t i = 0; i < vertices.size(); i += kCorners) {
    Box box;
    for (size_t corner = i; corner < i + kCorners; ++corner) {
      box.Include(toPixels.Apply(vertices[corner].position));
    }
    for (const Box& other : _sliceBoxes) {
      // The comparisons are strict, because the slices of one picture share edges and may still be
      // reordered.
      if (box.min.x < other.max.x && other.min.x < box.max.x && box.min.y < other.max.y &&
          other.min.y < box.max.y) {
        return false;
      }
    }
    _sliceBoxes.push_back(box);
  }
  bool isCut = false;
  for (size_t i = 0; i < vertices.size(); i += kCorners) {
    const auto quad = vertices.subspan(i, kCorners);
    if (CoversMuch(quad, toPixels) && CutQuadToCells(state, quad)) {
      isCut = true;
    } else {
      // A quad left whole may hold see-through pixels, so it goes with those that are blended.
      _seeThroughQuads.insert(_seeThroughQuads.end(), quad.begin(), quad.end());
    }
  }
  return isCut;
}

// The cells' edges are the same numbers for each quad that meets them, so that neighbouring quads
// meet without a gap or an overlap.
bool Batcher::CutQuadToCells(const State& state, std::span<const Vertex> vertices) {
  if (vertices.size() != 4 || !state.texture || state.texture->GetWrap() == TextureWrap::Repeat) {
    return false;
  }
  const OpacityCells& cells = state.texture->GetOpacityCells();
  if (cells.IsEmpty() || !IsMadeQuad(vertices)) return false;
  const Vertex& low = vertices[0];
  const Vertex& high = vertices[2];
  constexpr int kSide = OpacityCells::kSide;
  const auto width = static_cast<float>(state.texture->GetWidth());
  const auto height = static_cast<float>(state.texture->GetHeight());
  const Vec2 uvMin = glm::min(low.uv, high.uv);
  const Vec2 uvMax = glm::max(low.uv, high.uv);
  // Beyond its edges a picture repeats them, which no cell tells.
  if (uvMin.x < 0 || uvMin.y < 0 || uvMax.x > 1 || uvMax.y > 1) return false;
  const auto toCell = [](float texels) { return static_cast<int>(std::floor(texels / kSide)); };
  // Rows of cells count from the bottom, but their pixels from the top.
  const auto rowTop = [&](int row) { return (cells.GetRows() - 1 - row) * kSide; };
  const int firstColumn = std::clamp(toCell(uvMin.x * width), 0, cells.GetColumns() - 1);
  // The end is taken just below its value. If cells were 16 texels wide, a quad ending at texel 32
  // would otherwise claim cell 2, although it stops where cell 1 does.
  const int lastColumn =
      std::clamp(toCell(std::nextafter(uvMax.x * width, 0.0f)), 0, cells.GetColumns() - 1);
  // `1 - v` measures from the top, where the texels start, so here the lower edge is the far end
  // and takes the step down.
  const int firstRow =
      std::clamp(cells.GetRows() - 1 - toCell(std::nextafter((1 - uvMin.y) * height, 0.0f)), 0,
                 cells.GetRows() - 1);
  const int lastRow =
      std::clamp(cells.GetRows() - 1 - toCell((1 - uvMax.y) * height), 0, cells.GetRows() - 1);
  const auto columnU = [&](int column) {
    return std::clamp(std::min(static_cast<float>(column * kSide), width) / width, uvMin.x,
                      uvMax.x);
  };
  // A row's lower edge. With three rows of 16 texels on a picture 40 high, row 1 ends 32 texels
  // from the top, at 0.2, and row 0 would end at 48 but stops at the picture's own edge, at 0.
  const auto rowV = [&](int rowEdge) {
    return std::clamp(1 - std::min(static_cast<float>(rowTop(rowEdge) + kSide), height) / height,
                      uvMin.y, uvMax.y);
  };
  const auto share = [](float from, float to, float at) {
    return at == from ? 0.0f : at == to ? 1.0f : (at - from) / (to - from);
  };
  const auto addQuad = [&](std::vector<Vertex>& quads, int left, int right, int bottom, int top) {
    // The cell edges become shares of the way from `low` to `high`, applied to positions and
    // texture coordinates alike. On a mirrored quad they fall instead of rising, and the two still
    // match.
    const float u0 = share(low.uv.x, high.uv.x, columnU(left));
    const float u1 = share(low.uv.x, high.uv.x, columnU(right + 1));
    // The outermost rows take the quad's own edges, which the subtraction in `rowV` could miss by
    // a rounding.
    const float v0 = share(low.uv.y, high.uv.y, bottom == firstRow ? uvMin.y : rowV(bottom));
    const float v1 = share(low.uv.y, high.uv.y, top == lastRow ? uvMax.y : rowV(top + 1));
    const auto at = [&](float x, float y) {
      const Vec2 point{x, y};
      return Vertex{low.position + (high.position - low.position) * point,
                    low.uv + (high.uv - low.uv) * point, low.color};
    };
    quads.insert(quads.end(), {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)});
  };
  // A run of cells that the next row repeats grows into it.
  std::vector<Run>& open = _openRuns;
  open.clear();
  const auto close = [&](const Run& run, int top) {
    addQuad(run.isOpaque ? _opaqueQuads : _seeThroughQuads, run.left, run.right, run.bottom, top);
  };
  for (int row = firstRow; row <= lastRow; ++row) {
    for (Run& run : open) run.goesOn = false;
    // Only runs from earlier rows can be extended; those opened in this row are appended behind
    // this mark. It is a count and not an iterator, because appending may move the vector.
    const size_t openBefore = open.size();
    for (int column = firstColumn; column <= lastColumn;) {
      const OpacityCells::Kind kind = cells.At(column, row);
      int end = column;
      while (end + 1 <= lastColumn && cells.At(end + 1, row) == kind) ++end;
      // Clear cells get no quad at all, so nothing is drawn for them.
      if (kind != OpacityCells::Kind::Clear) {
        const bool isOpaque = kind == OpacityCells::Kind::Opaque;
        const auto same =
            std::find_if(open.begin(), open.begin() + openBefore, [&](const Run& run) {
              // Both ends and the kind must match for a run to grow. Opaque cells in columns 2 to
              // 5 of three rows give one quad, but if the third row has only 2 to 4, the first
              // quad closes and another begins.
              return run.left == column && run.right == end && run.isOpaque == isOpaque;
            });
        if (same != open.begin() + openBefore) {
          same->goesOn = true;
        } else {
          open.push_back({column, end, row, isOpaque, true});
        }
      }
      column = end + 1;
    }
    std::erase_if(open, [&](const Run& run) {
      if (run.goesOn) return false;
      // The run was last seen in the row before this one. The predicate is called once for each
      // run, so each closed run adds a single quad.
      close(run, row - 1);
      return true;
    });
  }
  // What is still open after the last row reaches up to it.
  for (const Run& run : open) close(run, lastRow);
  return true;
}

}  // namespace meridian
