#include "platform/graphics/render/processor_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

using PackedVertex = Batcher::PackedVertex;

constexpr int kQuadCorners = 4;
/// Bands of rows drawn side by side.
constexpr int kMostBands = 4;
constexpr int kFewestRowsInBand = 16;
/// The card prefers the sharper of two mipmap levels by this much.
constexpr double kLevelBias = -0.35;
/// Texel positions carry this many bits of fraction, and filtering weighs with the top eight.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

struct Level {
  int width = 1;
  int height = 1;
  const uint8_t* pixels = nullptr;
};

/// What a batch samples: nothing for plain white, else its levels, the largest first.
struct Picture {
  std::vector<Level> levels;
  bool repeats = false;
};

std::optional<Picture> GetPicture(Texture* texture) {
  Picture picture;
  if (!texture) return picture;
  if (dynamic_cast<RenderTexture*>(texture) || texture->IsKeptAsCoverage()) return std::nullopt;
  picture.repeats = texture->GetWrap() == TextureWrap::Repeat;
  if (const std::span<const uint8_t> pixels = texture->GetPremultipliedPixels(); !pixels.empty()) {
    picture.levels.push_back({texture->GetWidth(), texture->GetHeight(), pixels.data()});
    return picture;
  }
  const Mipmaps* decoded = texture->AwaitDecodedFile();
  if (!decoded || decoded->levels.empty()) return std::nullopt;
  for (const Bitmap& level : decoded->levels) {
    picture.levels.push_back({level.width, level.height, level.pixels.data()});
  }
  return picture;
}

/// x / 255, rounded, for x up to 255 * 255.
inline uint32_t Divide255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline uint32_t Load(const uint8_t* pixel) {
  uint32_t value;
  std::memcpy(&value, pixel, sizeof(value));
  return value;
}

/// Of two texels, the red and blue or the green and alpha lanes, weighed by `weight` of 256 towards
/// the second.
inline uint32_t Mix(uint32_t first, uint32_t second, uint32_t weight) {
  constexpr uint32_t kLanes = 0x00ff00ff;
  return ((first & kLanes) * (256 - weight) + (second & kLanes) * weight + 0x00800080) >> 8 &
         kLanes;
}

/// Of four texels, as the card's linear filtering mixes them.
inline uint32_t Filter(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx,
                       uint32_t fy) {
  const uint32_t redBlue = Mix(Mix(p00, p01, fx), Mix(p10, p11, fx), fy);
  const uint32_t greenAlpha = Mix(Mix(p00 >> 8, p01 >> 8, fx), Mix(p10 >> 8, p11 >> 8, fx), fy);
  return redBlue | greenAlpha << 8;
}

/// A value that varies across a triangle: at a point, and its steps along x and y.
struct Plane {
  double at = 0;
  double dx = 0;
  double dy = 0;

  double Get(double x, double y) const { return at + dx * x + dy * y; }
};

/// The triangle's values at its corners, as a plane. `cross` is twice its signed area.
Plane MakePlane(const std::array<const PackedVertex*, 3>& corners,
                const std::array<double, 3>& values, double cross) {
  const PackedVertex& a = *corners[0];
  const PackedVertex& b = *corners[1];
  const PackedVertex& c = *corners[2];
  const double db = values[1] - values[0];
  const double dc = values[2] - values[0];
  Plane plane;
  plane.dx = (db * (c.y - a.y) - dc * (b.y - a.y)) / cross;
  plane.dy = (dc * (b.x - a.x) - db * (c.x - a.x)) / cross;
  plane.at = values[0] - plane.dx * a.x - plane.dy * a.y;
  return plane;
}

/// Where the edge from `low` to `high` (the lower first) crosses the row at `y`. Both triangles
/// that share an edge find the same.
inline double CrossAt(const PackedVertex& low, const PackedVertex& high, double y) {
  return low.x + (y - low.y) * (static_cast<double>(high.x) - low.x) / (high.y - low.y);
}

/// The whole pixels whose centres lie in [from, to).
inline std::pair<int, int> CentresWithin(double from, double to) {
  return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5))};
}

struct Target {
  Bitmap& bitmap;
  /// Pixels whose centres lie within the clip: [left, right) x [bottom, top), y up.
  int left, bottom, right, top;
};

/// A span of a triangle's pixels, each fixed-point value at its first pixel and its step.
struct Span {
  int64_t s, ds, t, dt;
  std::array<int64_t, 4> color, dcolor;
};

/// The texels of a row or column and the next, as the picture's wrap gives them.
inline void Wrap(int64_t at, int side, bool repeats, int& first, int& second) {
  if (static_cast<uint64_t>(at) < static_cast<uint64_t>(side - 1)) {
    first = static_cast<int>(at);
    second = first + 1;
  } else if (repeats) {
    first = static_cast<int>(((at % side) + side) % side);
    second = first + 1 == side ? 0 : first + 1;
  } else {
    first = static_cast<int>(std::clamp<int64_t>(at, 0, side - 1));
    second = static_cast<int>(std::clamp<int64_t>(at + 1, 0, side - 1));
  }
}

template <bool kSamples, bool kTinted, bool kBlends>
void DrawSpan(uint8_t* out, int count, Span span, const Level& level, bool repeats) {
  const size_t row = static_cast<size_t>(level.width) * Bitmap::kChannels;
  // Along a row of the target, an upright picture keeps to the same two rows of texels.
  const bool keepsRows = span.dt == 0;
  const uint8_t* top = nullptr;
  const uint8_t* bottom = nullptr;
  uint32_t fy = 0;
  const auto findRows = [&] {
    int y0, y1;
    Wrap(span.t >> kFractionBits, level.height, repeats, y0, y1);
    top = level.pixels + y0 * row;
    bottom = level.pixels + y1 * row;
    fy = static_cast<uint32_t>(span.t >> (kFractionBits - 8) & 0xff);
  };
  if (kSamples) findRows();
  for (int i = 0; i < count; ++i, out += Bitmap::kChannels) {
    uint32_t texel = 0xffffffff;
    if constexpr (kSamples) {
      if (!keepsRows) findRows();
      int x0, x1;
      Wrap(span.s >> kFractionBits, level.width, repeats, x0, x1);
      const auto fx = static_cast<uint32_t>(span.s >> (kFractionBits - 8) & 0xff);
      x0 *= Bitmap::kChannels;
      x1 *= Bitmap::kChannels;
      texel = Filter(Load(top + x0), Load(top + x1), Load(bottom + x0), Load(bottom + x1), fx, fy);
      span.s += span.ds;
      span.t += span.dt;
    }
    if constexpr (!kTinted && !kBlends) {
      std::memcpy(out, &texel, sizeof(texel));
      continue;
    }
    std::array<uint32_t, 4> source;
    for (int channel = 0; channel < 4; ++channel) {
      source[channel] = texel >> (8 * channel) & 0xff;
      if constexpr (kTinted) {
        const auto tint = static_cast<uint32_t>(std::clamp<int64_t>(
            (span.color[channel] + (1 << (kFractionBits - 1))) >> kFractionBits, 0, 255));
        source[channel] = Divide255(source[channel] * tint);
        span.color[channel] += span.dcolor[channel];
      }
    }
    if constexpr (kBlends) {
      const uint32_t keep = 255 - source[3];
      for (int channel = 0; channel < 4; ++channel) {
        out[channel] = static_cast<uint8_t>(
            std::min<uint32_t>(255, source[channel] + Divide255(out[channel] * keep)));
      }
    } else {
      for (int channel = 0; channel < 4; ++channel) {
        out[channel] = static_cast<uint8_t>(source[channel]);
      }
    }
  }
}

using SpanDrawer = void (*)(uint8_t*, int, Span, const Level&, bool);

template <bool kSamples>
SpanDrawer ChooseDrawer(bool tinted, bool blends) {
  if (tinted) return blends ? DrawSpan<kSamples, true, true> : DrawSpan<kSamples, true, false>;
  return blends ? DrawSpan<kSamples, false, true> : DrawSpan<kSamples, false, false>;
}

/// The level that the card samples for the triangle, whose texture coordinates step as the planes
/// say; pictures with a single level are filtered linearly at any size.
size_t ChooseLevel(const Picture& picture, const Plane& u, const Plane& v) {
  if (picture.levels.size() < 2) return 0;
  const Level& largest = picture.levels.front();
  const double alongX = std::hypot(u.dx * largest.width, v.dx * largest.height);
  const double alongY = std::hypot(u.dy * largest.width, v.dy * largest.height);
  const double lod = std::log2(std::max(alongX, alongY)) + kLevelBias;
  if (!(lod > 0.5)) return 0;
  const double level = std::ceil(lod + 0.5) - 1;
  return static_cast<size_t>(std::min<double>(level, picture.levels.size() - 1));
}

void DrawTriangle(const Target& target, const Picture& picture, bool blends,
                  std::array<const PackedVertex*, 3> corners) {
  const PackedVertex& a = *corners[0];
  const PackedVertex& b = *corners[1];
  const PackedVertex& c = *corners[2];
  const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                       (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
  if (cross == 0 || !std::isfinite(cross)) return;

  const Plane u = MakePlane(corners, {a.u, b.u, c.u}, cross);
  const Plane v = MakePlane(corners, {a.v, b.v, c.v}, cross);
  const bool samples = !picture.levels.empty();
  const Level level = samples ? picture.levels[ChooseLevel(picture, u, v)] : Level{};
  // Texel positions, less half a texel, so that a whole number falls on a texel's centre. Rows
  // count from the top, as the picture holds them.
  const auto texels = [](const Plane& plane, double scale, double offset) {
    return Plane{plane.at * scale + offset, plane.dx * scale, plane.dy * scale};
  };
  const Plane s = texels(u, level.width, -0.5);
  const Plane t = texels(v, -level.height, level.height - 0.5);
  std::array<Plane, 4> colors;
  bool tinted = false;
  for (int channel = 0; channel < 4; ++channel) {
    colors[channel] = MakePlane(
        corners, {double(a.color[channel]), double(b.color[channel]), double(c.color[channel])},
        cross);
    tinted =
        tinted || a.color[channel] != 255 || b.color[channel] != 255 || c.color[channel] != 255;
  }
  const SpanDrawer draw =
      samples ? ChooseDrawer<true>(tinted, blends) : ChooseDrawer<false>(tinted, blends);

  std::ranges::sort(corners, [](const PackedVertex* first, const PackedVertex* second) {
    return first->y < second->y || (first->y == second->y && first->x < second->x);
  });
  const PackedVertex& low = *corners[0];
  const PackedVertex& middle = *corners[1];
  const PackedVertex& high = *corners[2];
  auto [firstRow, endRow] = CentresWithin(low.y, high.y);
  firstRow = std::max(firstRow, target.bottom);
  endRow = std::min(endRow, target.top);
  const size_t rowBytes = static_cast<size_t>(target.bitmap.width) * Bitmap::kChannels;
  const auto fixed = [](double value) { return static_cast<int64_t>(std::llround(value * kOne)); };
  for (int row = firstRow; row < endRow; ++row) {
    const double y = row + 0.5;
    const double across = CrossAt(low, high, y);
    const double side = y < middle.y ? CrossAt(low, middle, y) : CrossAt(middle, high, y);
    auto [first, end] = CentresWithin(std::min(across, side), std::max(across, side));
    first = std::max(first, target.left);
    end = std::min(end, target.right);
    if (first >= end) continue;
    const double x = first + 0.5;
    Span span{fixed(s.Get(x, y)), fixed(s.dx), fixed(t.Get(x, y)), fixed(t.dx), {}, {}};
    for (int channel = 0; channel < 4; ++channel) {
      span.color[channel] = fixed(colors[channel].Get(x, y));
      span.dcolor[channel] = fixed(colors[channel].dx);
    }
    uint8_t* out = target.bitmap.pixels.data() +
                   static_cast<size_t>(target.bitmap.height - 1 - row) * rowBytes +
                   static_cast<size_t>(first) * Bitmap::kChannels;
    draw(out, end - first, span, level, picture.repeats);
  }
}

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

namespace {

/// The rows of `into` from `bottom` to `top`, y up: cleared to `background` if given, then drawn.
void DrawRows(std::span<const Batcher::Batch> batches, std::span<const Picture> pictures,
              const std::optional<std::array<uint8_t, 4>>& background, Bitmap& into, int bottom,
              int top) {
  const size_t rowBytes = static_cast<size_t>(into.width) * Bitmap::kChannels;
  if (background) {
    uint8_t* const end = into.pixels.data() + static_cast<size_t>(into.height - bottom) * rowBytes;
    for (uint8_t* at = into.pixels.data() + static_cast<size_t>(into.height - top) * rowBytes;
         at != end; at += Bitmap::kChannels) {
      std::memcpy(at, background->data(), background->size());
    }
  }
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  for (size_t i = 0; i < batches.size(); ++i) {
    const Batcher::Batch& batch = batches[i];
    const Box& clip = batch.state.clip;
    const Target target{into, std::max(0, round(clip.min.x)), std::max(bottom, round(clip.min.y)),
                        std::min(into.width, round(clip.max.x)), std::min(top, round(clip.max.y))};
    if (target.left >= target.right || target.bottom >= target.top) continue;
    const std::vector<PackedVertex>& vertices = batch.vertices;
    for (size_t quad = 0; quad + kQuadCorners <= vertices.size(); quad += kQuadCorners) {
      const PackedVertex* corners = &vertices[quad];
      DrawTriangle(target, pictures[i], !batch.isOpaque, {&corners[0], &corners[1], &corners[2]});
      DrawTriangle(target, pictures[i], !batch.isOpaque, {&corners[2], &corners[3], &corners[0]});
    }
  }
}

}  // namespace

bool DrawOnProcessor(std::span<const Batcher::Batch> batches, std::optional<Color> background,
                     Bitmap& into) {
  std::vector<Picture> pictures;
  pictures.reserve(batches.size());
  for (const Batcher::Batch& batch : batches) {
    if (batch.state.material || batch.state.mask) return false;
    std::optional<Picture> picture = GetPicture(batch.state.texture);
    if (!picture) return false;
    pictures.push_back(std::move(*picture));
  }
  into.pixels.resize(static_cast<size_t>(into.width) * into.height * Bitmap::kChannels);
  std::optional<std::array<uint8_t, 4>> clear;
  if (background) {
    clear = {ToByte(background->r), ToByte(background->g), ToByte(background->b), 255};
  }
  // It lies on the way to the first picture: bands of rows are drawn side by side, each with every
  // batch in order, so that each pixel is drawn as it would be in one go.
  const int bands =
      std::clamp(into.height / kFewestRowsInBand, 1,
                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands));
  const auto bandEdge = [&](int band) { return into.height * band / bands; };
  {
    std::vector<std::jthread> others;
    for (int band = 1; band < bands; ++band) {
      others.emplace_back([&, band] {
        DrawRows(batches, pictures, clear, into, bandEdge(band), bandEdge(band + 1));
      });
    }
    DrawRows(batches, pictures, clear, into, 0, bandEdge(1));
  }
  return true;
}

}  // namespace meridian
