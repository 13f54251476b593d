#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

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
  bool Has(Texture& texture) const { return _copies.contains(texture.weak_from_this()); }
  /// Frees the copies of textures that are gone.
  void Collect();

 private:
  struct Copy {
    GLuint name = 0;
    GLuint framebuffer = 0;
    PixelSize size;
    TextureWrap wrap = TextureWrap::Clamp;
  };

  Copy& Prepare(Texture& texture);
  static void Upload(Texture& texture, Copy& copy);
  static void UploadCoverage(const Texture& texture, bool isNew);
  static void Free(const Copy& copy);

  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
  GLuint _white = 0;
};

}  // namespace meridian
