#include "platform/graphics/render/damage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace meridian {
namespace {

constexpr uint32_t kNone = UINT32_MAX;

float GetBoxArea(const Box& box) { return (box.max.x - box.min.x) * (box.max.y - box.min.y); }

Box Unite(const Box& a, const Box& b) {
  Box united = a;
  united.Include(b.min);
  united.Include(b.max);
  return united;
}

struct Key {
  const void* owner;
  uint32_t part;

  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    return std::hash<const void*>()(key.owner) ^ (size_t{key.part} * 0x9e3779b97f4a7c15);
  }
};

/// Marks the most values that rise from first to last, of those that are not `kNone`.
std::vector<bool> FindLongestRise(std::span<const uint32_t> values) {
  // For each length, the position of the rise of that length whose last value is the lowest.
  std::vector<size_t> ends;
  std::vector<size_t> before(values.size(), SIZE_MAX);
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == kNone) continue;
    const auto at =
        std::ranges::lower_bound(ends, values[i], {}, [&](size_t end) { return values[end]; });
    if (at != ends.begin()) before[i] = *(at - 1);
    if (at == ends.end()) {
      ends.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> marked(values.size());
  for (size_t i = ends.empty() ? SIZE_MAX : ends.back(); i != SIZE_MAX; i = before[i]) {
    marked[i] = true;
  }
  return marked;
}

}  // namespace

void Region::Add(const Box& box) {
  if (box.IsEmpty()) return;
  _boxes.push_back({{std::floor(box.min.x) - 1, std::floor(box.min.y) - 1},
                    {std::ceil(box.max.x) + 1, std::ceil(box.max.y) + 1}});
  // The new box takes in those that it overlaps, and grows, until it overlaps none.
  for (size_t i = 0; i + 1 < _boxes.size();) {
    if (_boxes[i].Overlaps(_boxes.back())) {
      Join(_boxes.size() - 1, i);
      i = 0;
    } else {
      ++i;
    }
  }
  if (_boxes.size() <= kMostBoxes) return;
  size_t best[2] = {0, 1};
  float leastGrowth = INFINITY;
  for (size_t i = 0; i < _boxes.size(); ++i) {
    for (size_t j = i + 1; j < _boxes.size(); ++j) {
      const float growth =
          GetBoxArea(Unite(_boxes[i], _boxes[j])) - GetBoxArea(_boxes[i]) - GetBoxArea(_boxes[j]);
      if (growth < leastGrowth) {
        leastGrowth = growth;
        best[0] = i;
        best[1] = j;
      }
    }
  }
  const Box joined = Unite(_boxes[best[0]], _boxes[best[1]]);
  _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(best[1]));
  _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(best[0]));
  Add({joined.min + 1.0f, joined.max - 1.0f});
}

float Region::GetArea() const {
  float area = 0;
  for (const Box& box : _boxes) area += GetBoxArea(box);
  return area;
}

void Region::Join(size_t into, size_t from) {
  _boxes[into] = Unite(_boxes[into], _boxes[from]);
  _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(from));
}

std::optional<Region> DamageTracker::Compare(const Batcher& batcher, const Box& target,
                                             Color background) {
  _now.clear();
  _nowQuads.clear();
  for (const Batcher::Piece& piece : batcher.GetPieces()) {
    const std::span<const Box> quads = batcher.GetQuadBoxes(piece);
    const auto begin = static_cast<uint32_t>(_nowQuads.size());
    _nowQuads.insert(_nowQuads.end(), quads.begin(), quads.end());
    _now.push_back({piece.owner, piece.part, piece.box, piece.digest, begin,
                    static_cast<uint32_t>(_nowQuads.size())});
  }
  const bool isWhole = _target != target || _background != background;
  Region damage;
  if (!isWhole) AddChanges(damage);
  std::swap(_last, _now);
  std::swap(_lastQuads, _nowQuads);
  _target = target;
  _background = background;
  if (isWhole || damage.GetArea() > kMostShare * GetBoxArea(target)) return std::nullopt;
  return damage;
}

// The pieces in place are the most that keep their order. Where two pieces changed their order, at
// least one is out of place, and covers all that the two share. So outside the damage the frames
// draw the same pieces in the same order.
void DamageTracker::AddBoth(const Footprint& last, const Footprint& now, Region& damage) const {
  const auto add = [&damage](const Footprint& piece, const std::vector<Box>& quads) {
    if (piece.quadsBegin == piece.quadsEnd) return damage.Add(piece.box);
    for (uint32_t i = piece.quadsBegin; i < piece.quadsEnd; ++i) damage.Add(quads[i]);
  };
  add(last, _lastQuads);
  add(now, _nowQuads);
}

void DamageTracker::AddChanges(Region& damage) const {
  const std::span<const Footprint> now = _now;
  const auto isSame = [](const Footprint& a, const Footprint& b) {
    return a.owner == b.owner && a.part == b.part;
  };
  if (std::ranges::equal(now, _last, isSame)) {
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i].digest != _last[i].digest) AddBoth(_last[i], now[i], damage);
    }
    return;
  }
  // The unmatched pieces of the last frame, of each graphic and part, in order.
  std::unordered_map<Key, uint32_t, KeyHash> heads;
  std::vector<uint32_t> next(_last.size(), kNone);
  for (size_t i = _last.size(); i-- > 0;) {
    const auto [head, isNew] = heads.try_emplace({_last[i].owner, _last[i].part}, kNone);
    next[i] = head->second;
    head->second = static_cast<uint32_t>(i);
  }
  std::vector<bool> isMatched(_last.size());
  std::vector<uint32_t> matches(now.size(), kNone);
  for (size_t i = 0; i < now.size(); ++i) {
    const auto head = heads.find({now[i].owner, now[i].part});
    if (head == heads.end() || head->second == kNone) {
      damage.Add(now[i].box);
      continue;
    }
    matches[i] = std::exchange(head->second, next[head->second]);
    isMatched[matches[i]] = true;
  }
  const std::vector<bool> isInPlace = FindLongestRise(matches);
  for (size_t i = 0; i < now.size(); ++i) {
    const uint32_t old = matches[i];
    if (old == kNone || (isInPlace[i] && _last[old].digest == now[i].digest)) continue;
    AddBoth(_last[old], now[i], damage);
  }
  for (size_t i = 0; i < _last.size(); ++i) {
    if (!isMatched[i]) damage.Add(_last[i].box);
  }
}

}  // namespace meridian
