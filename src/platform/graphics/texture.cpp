#include "platform/graphics/texture.h"

#include <algorithm>
#include <future>

#include "foundation/log.h"
#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

bool CheckSize(PixelSize size) {
  if (Bitmap::IsValidSize(size)) return true;
  LogError("A texture cannot be {} x {} pixels", size.width, size.height);
  return false;
}

void LogUndecodable(const std::string& name) {
  LogError("Cannot decode the picture \"{}\": it is damaged, too large, or no PNG or JPEG", name);
}

}  // namespace

struct Texture::Decoding {
  std::future<std::optional<Mipmaps>> result;
};

std::shared_ptr<Texture> Texture::Decode(std::string file, std::string name) {
  const std::optional<PixelSize> size = Bitmap::ReadSize(file);
  if (!size) {
    LogUndecodable(name);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(*size, std::move(name));
  texture->_source = Source::File;
  texture->_file = std::make_shared<const std::string>(std::move(file));
  texture->_dirtyEnd = size->height;
  return texture;
}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap, std::string name) {
  auto texture = std::make_shared<Texture>(PixelSize{}, std::move(name));
  texture->SetPixels(std::move(bitmap));
  return texture->_source == Source::Pixels ? texture : nullptr;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
  auto texture = std::make_shared<Texture>(PixelSize{width, height}, "coverage");
  texture->_source = Source::Coverage;
  texture->_pixels.resize(static_cast<size_t>(width) * height);
  texture->_dirtyEnd = height;
  return texture;
}

Texture::Texture(PixelSize size, std::string name) : _name(std::move(name)), _size(size) {}

Texture::~Texture() = default;

void Texture::SetWrap(TextureWrap wrap) {
  if (std::exchange(_wrap, wrap) != wrap) Engine::MarkChanged();
}

void Texture::SetPixels(Bitmap bitmap) {
  bitmap.Premultiply();
  ReplacePixels(std::move(bitmap), /*isOpaque=*/false);
}

void Texture::SetOpaquePixels(Bitmap bitmap) {
  ReplacePixels(std::move(bitmap), /*isOpaque=*/true);
}

void Texture::ReplacePixels(Bitmap bitmap, bool isOpaque) {
  const PixelSize size{bitmap.width, bitmap.height};
  if (!CheckSize(size)) return;
  bitmap.pixels.resize(static_cast<size_t>(size.width) * size.height * Bitmap::kChannels);
  _isOpaque = isOpaque;
  _size = size;
  _source = Source::Pixels;
  _file = nullptr;
  _pixels = std::move(bitmap.pixels);
  _dirtyBegin = 0;
  _dirtyEnd = size.height;
  Engine::MarkChanged();
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage) {
  const int height = static_cast<int>(coverage.size()) / width;
  for (int row = 0; row < height; ++row) {
    std::copy_n(coverage.begin() + row * width, width,
                _pixels.begin() + (y + row) * _size.width + x);
  }
  _dirtyBegin = _dirtyBegin == _dirtyEnd ? y : std::min(_dirtyBegin, y);
  _dirtyEnd = std::max(_dirtyEnd, y + height);
}

void Texture::StartDecoding() {
  if (_source != Source::File || _decoding) return;
  _decoding = std::make_unique<Decoding>(
      std::async(std::launch::async, [file = _file] { return Mipmaps::Decode(*file); }));
}

bool Texture::AwaitDecoding(std::chrono::steady_clock::time_point deadline) const {
  return !_decoding || _decoding->result.wait_until(deadline) == std::future_status::ready;
}

Bitmap Texture::ReadPixels() const {
  if (_source == Source::File) return Bitmap::Decode(*_file).value_or(Bitmap{});
  if (_source != Source::Pixels) return {};
  Bitmap bitmap{_size.width, _size.height, _pixels};
  bitmap.Unpremultiply();
  return bitmap;
}

std::optional<Mipmaps> Texture::TakeDecodedFile() {
  std::optional<Mipmaps> picture = _decoding ? _decoding->result.get() : Mipmaps::Decode(*_file);
  _decoding = nullptr;
  _isOpaque = picture && picture->isOpaque;
  if (!picture) LogUndecodable(_name);
  return picture;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  if (!CheckSize({width, height})) return nullptr;
  return std::make_shared<RenderTexture>(PixelSize{width, height}, "render texture");
}

Bitmap RenderTexture::ReadPixels() const {
  Bitmap bitmap = Service<Renderer>().ReadPixels(const_cast<RenderTexture&>(*this));
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace meridian
