/*
 * Converts between draw kinds and their one-line text form. Parsing goes from the whole text to
 * lines, then to words, then to the dash-separated parts of each picture word, and a failure at
 * any of the inner levels comes back as an empty optional. Only the list parser logs, since it
 * knows the file and the line number. Writing uses the same constants as parsing, so a change to
 * one of them alters both directions together.
 */
#include "platform/graphics/render/draw_kind.h"

#include <bit>
#include <utility>

#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

constexpr std::string_view kCoverage = "r8";
constexpr std::string_view kColours = "rgba";
constexpr std::string_view kMipmaps = "mip";
constexpr std::string_view kRepeats = "repeat";
constexpr char kPowerOfTwo = 'P';
constexpr char kOtherSide = 'N';
/// The smallest sides of each sort.
constexpr int kPowerOfTwoSide = 2;
// 1 and 2 are both powers of two, so 3 is the least positive side that is not.
constexpr int kOtherSideLength = 3;

std::optional<bool> ParseSide(char side) {
  if (side == kPowerOfTwo) return true;
  if (side == kOtherSide) return false;
  return std::nullopt;
}

std::optional<PictureKind> ParsePicture(std::string_view word) {
  const std::vector<std::string> parts = SplitWords(word, "-");
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  PictureKind kind{.isCoverage = parts[0] == kCoverage};
  if (!kind.isCoverage && parts[0] != kColours) return std::nullopt;

  const std::string& sides = parts[1];
  // The length is checked before the letters are read, so a short part such as `P` is refused
  // without indexing past its end.
  const auto width = sides.size() == 3 ? ParseSide(sides[0]) : std::nullopt;
  const auto height = sides.size() == 3 ? ParseSide(sides[2]) : std::nullopt;
  if (!width || !height || sides[1] != 'x') return std::nullopt;
  kind.isWidthPowerOfTwo = *width;
  kind.isHeightPowerOfTwo = *height;

  for (size_t index = 2; index < parts.size(); ++index) {
    if (parts[index] != kMipmaps && parts[index] != kRepeats) return std::nullopt;
    bool& flag = parts[index] == kMipmaps ? kind.hasMipmaps : kind.repeats;
    // The exchange returns the flag's old value, so `rgba-PxP-mip-mip` is refused at its second
    // `mip`. The flags may come in either order.
    if (std::exchange(flag, true)) return std::nullopt;
  }
  return kind;
}

std::string Describe(const PictureKind& kind) {
  const auto side = [](bool isPowerOfTwo) { return isPowerOfTwo ? kPowerOfTwo : kOtherSide; };
  std::string text(kind.isCoverage ? kCoverage : kColours);
  text += {'-', side(kind.isWidthPowerOfTwo), 'x', side(kind.isHeightPowerOfTwo)};
  if (kind.hasMipmaps) text += "-" + std::string(kMipmaps);
  if (kind.repeats) text += "-" + std::string(kRepeats);
  return text;
}

}  // namespace

// A power of two has exactly one bit set: 256 passes, 300 does not, and neither does 0. The casts
// are needed because `std::has_single_bit` takes only unsigned types.
PictureKind PictureKind::Of(PixelSize size, bool isCoverage, bool hasMipmaps, bool repeats) {
  return {.isCoverage = isCoverage,
          .isWidthPowerOfTwo = std::has_single_bit(static_cast<unsigned>(size.width)),
          .isHeightPowerOfTwo = std::has_single_bit(static_cast<unsigned>(size.height)),
          .hasMipmaps = hasMipmaps,
          .repeats = repeats};
}

PixelSize PictureKind::GetSmallestSize() const {
  const auto side = [](bool isPowerOfTwo) {
    return isPowerOfTwo ? kPowerOfTwoSide : kOtherSideLength;
  };
  return {side(isWidthPowerOfTwo), side(isHeightPowerOfTwo)};
}

std::optional<DrawKind> DrawKind::Parse(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line, " \t");
  if (words.size() < 2 || words.size() > 3) return std::nullopt;
  DrawKind kind{.shader = words[0]};
  const std::optional<PictureKind> picture = ParsePicture(words[1]);
  if (!picture) return std::nullopt;
  kind.picture = *picture;
  if (words.size() == 3) {
    kind.mask = ParsePicture(words[2]);
    // Without this check, a malformed mask would pass for a drawing that has none.
    if (!kind.mask) return std::nullopt;
  }
  return kind;
}

std::vector<DrawKind> DrawKind::ParseList(std::string_view text, std::string_view file) {
  std::vector<DrawKind> kinds;
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    // Counted before blank and comment lines are skipped, so that the logged number matches the
    // file.
    ++number;
    const std::string words = Trim(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    if (std::optional<DrawKind> kind = Parse(words)) {
      kinds.push_back(std::move(*kind));
    } else {
      LogError("{}:{}: \"{}\" is no kind of drawing", file, number, words);
    }
  }
  return kinds;
}

// `Parse` splits at spaces and tabs, so the line reads back only if the shader's name contains
// neither.
std::string DrawKind::ToString() const {
  std::string text = shader + " " + Describe(picture);
  if (mask) text += " " + Describe(*mask);
  return text;
}

}  // namespace meridian
