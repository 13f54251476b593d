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
  Box grown{{std::floor(box.min.x) - 1, std::floor(box.min.y) - 1},
            {std::ceil(box.max.x) + 1, std::ceil(box.max.y) + 1}};
  // A box that it overlaps joins it where their union covers no more than the two apart would, as
  // a piece that moved a little does, and then the union is taken for the box.
  for (size_t i = 0; i < _boxes.size();) {
    const Box united = Unite(_boxes[i], grown);
    if (_boxes[i].Overlaps(grown) &&
        GetBoxArea(united) <= GetBoxArea(_boxes[i]) + GetBoxArea(grown) + _boxCost) {
      grown = united;
      _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  // Each other box takes its share away, leaving up to four parts around it.
  _parts.assign(1, grown);
  for (const Box& held : _boxes) {
    _rest.clear();
    for (const Box& part : _parts) {
      if (!part.Overlaps(held)) {
        _rest.push_back(part);
        continue;
      }
      if (part.min.y < held.min.y) _rest.push_back({part.min, {part.max.x, held.min.y}});
      if (part.max.y > held.max.y) _rest.push_back({{part.min.x, held.max.y}, part.max});
      const float bottom = std::max(part.min.y, held.min.y);
      const float top = std::min(part.max.y, held.max.y);
      if (part.min.x < held.min.x) _rest.push_back({{part.min.x, bottom}, {held.min.x, top}});
      if (part.max.x > held.max.x) _rest.push_back({{held.max.x, bottom}, {part.max.x, top}});
    }
    std::swap(_parts, _rest);
    if (_parts.empty()) return;
  }
  _boxes.insert(_boxes.end(), _parts.begin(), _parts.end());
  while (_boxes.size() > kMostBoxes) JoinClosest();
}

float Region::GetArea() const {
  float area = 0;
  for (const Box& box : _boxes) area += GetBoxArea(box);
  return area;
}

void Region::JoinClosest() {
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
  Box joined = Unite(_boxes[best[0]], _boxes[best[1]]);
  _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(best[1]));
  _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(best[0]));
  // The union takes in the boxes that it overlaps, and grows, until it overlaps none.
  for (size_t i = 0; i < _boxes.size();) {
    if (_boxes[i].Overlaps(joined)) {
      joined = Unite(joined, _boxes[i]);
      _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  _boxes.push_back(joined);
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
  Region damage(kBoxShare * GetBoxArea(target));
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
