#pragma once

#include <GLES3/gl3.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/render/draw_kind.h"
#include "platform/graphics/render/picture_census.h"
#include "platform/graphics/texture.h"

namespace meridian {

/// The graphics card's copies of textures. Rows are stored top first, as in a file.
class TextureStore {
 public:
  TextureStore();
  TextureStore(const TextureStore&) = delete;
  ~TextureStore();

  /// Binds the texture to the active unit, uploading what changed. Null is plain white.
  void Bind(Texture* texture);
  void BindAsTarget(Texture& texture);
  /// Answers whether it has a good copy. If not, the texture starts to decode.
  bool Request(Texture& texture);
  /// Uploads what has been decoded of the texture, waiting for it until the deadline. Answers
  /// whether the whole picture is there.
  bool Fill(Texture& texture, std::chrono::steady_clock::time_point deadline);
  /// The same, for a picture that will be shown in a moment and must last until then.
  bool Reserve(Texture& texture);
  /// Of a texture that has been bound. Null is plain white.
  PictureKind GetKind(Texture* texture) const;
  /// A small texture of that kind, bound to the active unit. The caller deletes it.
  static GLuint CreateSample(const PictureKind& kind);
  /// Frees the copies of textures that were gone in an earlier frame. Those of textures that went
  /// in this one, which often shows the screen that replaced them, wait for the next, so that
  /// freeing them and drawing that screen do not fall in the same frame.
  void Collect();
  /// Once in a frame: also frees copies that have not been wanted lately, beyond a few megabytes of
  /// them. They can be decoded again.
  void Trim();
  /// Before an upload: frees all but a few small copies of what is no longer on the screen, and
  /// the copies of every texture that is gone.
  void MakeRoom();

  /// Every copy, the largest first.
  std::vector<PictureCopy> TakeCensus() const;

 private:
  struct Copy {
    GLuint name = 0;
    GLuint framebuffer = 0;
    PixelSize size;
    TextureWrap wrap = TextureWrap::Clamp;
    bool isCoverage = false;
    bool hasMipmaps = false;
    int levels = 1;
    /// While the bands of a picture arrive.
    bool isPartial = false;
    int64_t lastWanted = 0;
  };

  void FreeUnwanted(int64_t frames, int64_t sparePixels);
  void FreeGone();
  Copy& Prepare(Texture& texture);
  static void Upload(Texture& texture, Copy& copy);
  /// Without a deadline, until the picture is whole, decoding what nobody else decodes.
  static bool UploadBands(Texture& texture, Copy& copy,
                          std::optional<std::chrono::steady_clock::time_point> deadline);
  static void UploadCoverage(Texture& texture, bool isNew);
  /// Clears a new copy that a camera will draw into, through its framebuffer.
  static void ClearNew(Copy& copy);
  void Free(const Copy& copy);

  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
  /// The copies of textures that are gone, and the frame in which each was found so.
  std::vector<std::pair<Copy, int64_t>> _gone;
  GLuint _white = 0;
  int64_t _frame = 0;
  /// Whether a copy was freed since the heap's spare memory was last given back.
  bool _hasFreed = false;
};

}  // namespace meridian
