#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/mipmaps.h"
#include "platform/scene/math.h"

namespace meridian {

class PictureBands;

enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn; always held by `shared_ptr`. It is decoded and handed to the
/// graphics card only when it is first drawn. Texture coordinates start at the bottom left.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Gives a file's bytes, on any thread.
  using FileReader = std::function<std::optional<std::string>()>;

  /// From a PNG or JPEG file's bytes. Logs an error and gives null when they are no picture or an
  /// absurdly large one.
  static std::shared_ptr<Texture> Decode(std::string file, std::string name = {});
  /// The same for bytes that others share, which it keeps rather than copy.
  static std::shared_ptr<Texture> Decode(std::shared_ptr<const std::string> file,
                                         std::string name = {});
  /// The same from the file's first bytes, and `read`, which gives the whole file whenever it is
  /// decoded. Damage that the first bytes do not show is logged then, and leaves it blank.
  static std::shared_ptr<Texture> Open(std::string_view start, FileReader read,
                                       std::string name = {});
  /// From pixels with straight alpha. Logs an error and gives null when their size is invalid.
  static std::shared_ptr<Texture> Create(Bitmap bitmap, std::string name = {});
  /// White, with one byte of opacity for each pixel, all clear at first.
  static std::shared_ptr<Texture> CreateCoverage(int width, int height);

  Texture(PixelSize size, std::string name);
  virtual ~Texture();

  const std::string& GetName() const { return _name; }
  int GetWidth() const { return _size.width; }
  int GetHeight() const { return _size.height; }
  TextureWrap GetWrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);

  /// Lets go of the file's bytes, which `read` gives again whenever they are decoded.
  void SetFileReader(FileReader read) { _readFile = std::move(read); }
  /// Shows another file in its place, which may be of another size: a copy of the same picture at
  /// another resolution, so that what was cut from it stays where it was.
  void ReplaceFile(PixelSize size, FileReader read);
  /// Has another thread decode the file, if there is one, for the next upload. `isWhole` decodes a
  /// large picture whole rather than band by band, which pauses until the graphics card takes the
  /// first bands: for a picture wanted before there is a card to take them.
  void StartDecoding(bool isWhole = false);
  /// Waits for the thread that decodes it, if there is one. False when `deadline` comes first. Of a
  /// picture that goes to the graphics card a band at a time: until a band is ready.
  bool AwaitDecoding(std::chrono::steady_clock::time_point deadline) const;
  /// The file's picture as the next upload will take it, for drawing it before there is a graphics
  /// card: starts the decoding if it has not begun, waits for it and keeps the result for the
  /// upload. Null for a picture that goes to the card in bands, one kept as coverage, one whose
  /// decoding lacks the levels that it now needs, or one that cannot be decoded.
  const Mipmaps* AwaitDecodedFile();
  /// Of a texture made from pixels, those pixels, premultiplied; empty for any other.
  std::span<const uint8_t> GetPremultipliedPixels() const {
    return _source == Source::Pixels ? std::span<const uint8_t>(_pixels)
                                     : std::span<const uint8_t>();
  }
  /// Whether it is known to hide all that lies behind it. Of a JPEG, or a PNG whose header shows
  /// neither an alpha channel nor a transparent colour, that is known at once; of another file once
  /// it is drawn.
  bool IsOpaque() const { return _isOpaque; }
  /// The part of it, in texture coordinates, outside which every pixel is clear. Of a file that is
  /// known once it is drawn; until then, and for other pictures, the whole.
  const Rect& GetVisibleUv() const { return _visibleUv; }
  /// Where it is clear and where opaque. Of a file that is known once it is drawn; until then, and
  /// for other pictures, empty.
  const OpacityCells& GetOpacityCells() const { return _cells; }

  /// Differs from every other texture's, and changes whenever what it shows does, so that a frame
  /// can tell which of its pictures changed since the last one.
  uint64_t GetStamp() const { return _stamp; }
  /// Says that its pixels were drawn anew, as a camera does to its target.
  void Touch();

  /// A large picture gets smaller copies of itself only once it is shown small.
  bool LacksMipmaps() const;
  /// Once it is shown at less than half its size. Until it is shown larger than about two thirds
  /// of it, it leaves out its largest level, which no pixel would sample from, and the graphics
  /// card holds a picture of half its width and height.
  void RequireMipmaps();
  bool LacksLargest() const { return _lacksLargest; }
  void RequireLargest();

  /// Has the graphics card keep a file of one colour under varying opacity as one byte of coverage
  /// a pixel, its opacity, which is drawn in `tint`, the colour that the file shows.
  void KeepAsCoverage(Color tint);
  /// Whether the graphics card keeps its file as coverage.
  bool IsKeptAsCoverage() const { return _isKeptAsCoverage; }
  /// What its pixels are drawn in: white but for a file kept as coverage.
  Color GetTint() const { return _tint; }

  /// Keeps it on the graphics card even when it has not been drawn for a while.
  void Pin() {
    _isPinned = true;
    _lacksLargest = false;
  }
  bool IsPinned() const { return _isPinned; }

  /// Replaces the picture. The size may change.
  void SetPixels(Bitmap bitmap);
  /// The same, but faster, for pixels that are all opaque, as a movie's are. Gives back the memory
  /// of the old ones, for the next picture.
  std::vector<uint8_t> SetOpaquePixels(Bitmap bitmap);
  /// Writes a block of a coverage texture; `x` and `y` count from the top left. The block must be
  /// clear so far, as a new glyph's is: what was drawn from the texture does not change.
  void WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage);
  /// The picture with straight alpha; empty when it cannot be decoded.
  virtual Bitmap ReadPixels() const;

 protected:
  void SetOpaque(bool isOpaque) { _isOpaque = isOpaque; }

 private:
  friend class TextureStore;

  struct Decoding;
  enum class Source { None, File, Pixels, Coverage };

  struct Block {
    int x;
    int y;
    int width;
    std::vector<uint8_t> coverage;
  };

  /// Logs an error when the file is damaged. Of a picture decoded in bands, once they are all
  /// taken: no levels.
  std::optional<Mipmaps> TakeDecodedFile();
  /// The bands of a large file that lacks mipmaps, which starts to give them only when asked;
  /// null for a picture decoded whole.
  PictureBands* GetBands();
  /// Has another thread decode its next bands, unless one does or enough wait.
  void ContinueDecoding();
  void StopDecoding();
  void ReplacePixels(Bitmap bitmap, bool isOpaque);

  std::string _name;
  PixelSize _size;
  TextureWrap _wrap = TextureWrap::Clamp;
  bool _isOpaque = false;
  Rect _visibleUv{0, 0, 1, 1};
  OpacityCells _cells;
  uint64_t _stamp;
  bool _isPinned = false;
  bool _isShownSmall = false;
  bool _isKeptAsCoverage = false;
  Color _tint = Color::White();
  bool _lacksLargest = false;
  Source _source = Source::None;
  FileReader _readFile;
  std::unique_ptr<Decoding> _decoding;
  /// Premultiplied colours.
  std::vector<uint8_t> _pixels;
  /// Coverage is kept only until it is uploaded.
  std::vector<Block> _newBlocks;
  /// Whether it changed since the last upload.
  bool _isDirty = false;
};

/// A texture that a camera draws into. It is opaque while what was last drawn first hides the whole
/// of it.
class RenderTexture : public Texture {
 public:
  /// Logs an error and gives null when the size is invalid.
  static std::shared_ptr<RenderTexture> Create(int width, int height,
                                               std::string name = "render texture");

  using Texture::Texture;

  /// What was last drawn into it.
  Bitmap ReadPixels() const override;
  /// Whether a camera draws into it bottom row first, the way up that a window is drawn, rather
  /// than top row first as a file holds it. Drawing the other way up, a few pixels along the edges
  /// of what is drawn come out one shade apart, so a picture of a part of the screen that stands in
  /// for that part is drawn the way up that the screen is. It is shown with a `uvRect` of `0 1 1
  /// -1`.
  bool IsBottomRowFirst() const { return _isBottomRowFirst; }
  void SetBottomRowFirst(bool isBottomRowFirst) { _isBottomRowFirst = isBottomRowFirst; }
  /// Says whether what was last drawn into it hides the whole of it.
  void SetHidesWhole(bool hidesWhole) { SetOpaque(hidesWhole); }

 private:
  bool _isBottomRowFirst = false;
};

}  // namespace meridian
