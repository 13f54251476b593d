#include "platform/graphics/gl/texture_store.h"

namespace meridian {
namespace {

/// Smaller levels would mix the neighbours in an atlas.
constexpr GLint kSmallestMipLevel = 3;

void SetWrap(TextureWrap wrap) {
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GLuint CreateBoundTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  SetWrap(TextureWrap::Clamp);
  return name;
}

void UploadColors(PixelSize size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void UploadPlain(uint32_t color) { UploadColors({1, 1}, &color); }

void UploadWithMipmaps(const Bitmap& bitmap) {
  UploadColors({bitmap.width, bitmap.height}, bitmap.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureStore::TextureStore() : _white(CreateBoundTexture()) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadPlain(0xffffffff);
}

TextureStore::~TextureStore() {
  glDeleteTextures(1, &_white);
  for (const auto& [texture, copy] : _copies) Free(copy);
}

void TextureStore::Bind(Texture* texture) {
  if (texture) {
    Prepare(*texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, _white);
  }
}

void TextureStore::BindAsTarget(Texture& texture) {
  Copy& copy = Prepare(texture);
  const bool isNew = copy.framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  if (isNew) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
}

void TextureStore::Collect() {
  std::erase_if(_copies, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    Free(entry.second);
    return true;
  });
}

TextureStore::Copy& TextureStore::Prepare(Texture& texture) {
  const auto [entry, isNew] = _copies.try_emplace(texture.weak_from_this());
  Copy& copy = entry->second;
  if (isNew) copy.name = CreateBoundTexture();
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (isNew || texture._dirtyBegin != texture._dirtyEnd) Upload(texture, copy);
  if (copy.wrap != texture._wrap) SetWrap(copy.wrap = texture._wrap);
  return copy;
}

void TextureStore::Upload(Texture& texture, Copy& copy) {
  const PixelSize size = texture._size;
  switch (texture._source) {
    case Texture::Source::None:
      UploadColors(size, std::vector<uint32_t>(size.width * size.height).data());
      break;
    case Texture::Source::File:
      if (const std::optional<Bitmap> bitmap = texture.TakeDecodedFile()) {
        UploadWithMipmaps(*bitmap);
      } else {
        UploadPlain(0);
      }
      break;
    case Texture::Source::Pixels:
      UploadColors(size, texture._pixels.data());
      break;
    case Texture::Source::Coverage:
      UploadCoverage(texture, copy.size != size);
      break;
  }
  copy.size = size;
  texture._dirtyBegin = texture._dirtyEnd = 0;
}

void TextureStore::UploadCoverage(const Texture& texture, bool isNew) {
  const auto [width, height] = texture._size;
  if (!isNew) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._dirtyBegin, width,
                    texture._dirtyEnd - texture._dirtyBegin, GL_RED, GL_UNSIGNED_BYTE,
                    &texture._pixels[texture._dirtyBegin * width]);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
               texture._pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Coverage in all four channels is premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void TextureStore::Free(const Copy& copy) {
  glDeleteFramebuffers(1, &copy.framebuffer);
  glDeleteTextures(1, &copy.name);
}

}  // namespace meridian
