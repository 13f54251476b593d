#include "platform/graphics/texture.h"

#include <algorithm>
#include <future>

#include "foundation/background.h"
#include "foundation/log.h"
#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

/// Below this, mipmaps cost less than decoding the file a second time would.
constexpr int kLargePicturePixels = 250'000;

bool CheckSize(PixelSize size) {
  if (Bitmap::IsValidSize(size)) return true;
  LogError("A texture cannot be {} x {} pixels", size.width, size.height);
  return false;
}

void LogUndecodable(const std::string& name) {
  LogError("Cannot decode the picture \"{}\": it is damaged, too large, or no PNG or JPEG", name);
}

std::optional<Mipmaps> DecodeFile(const Texture::FileReader& read, bool withSmaller) {
  return Mipmaps::Decode(read().value_or(""), withSmaller);
}

}  // namespace

struct Texture::Decoding {
  std::future<std::optional<Mipmaps>> result;
};

std::shared_ptr<Texture> Texture::Decode(std::string file, std::string name) {
  return Decode(std::make_shared<const std::string>(std::move(file)), std::move(name));
}

std::shared_ptr<Texture> Texture::Decode(std::shared_ptr<const std::string> file,
                                         std::string name) {
  const std::optional<PixelSize> size = Bitmap::ReadSize(*file);
  if (!size) {
    LogUndecodable(name);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(*size, std::move(name));
  texture->_source = Source::File;
  texture->_readFile = [kept = std::move(file)] { return *kept; };
  return texture;
}

std::shared_ptr<Texture> Texture::Open(std::string_view start, FileReader read, std::string name) {
  const std::optional<PixelSize> size = Bitmap::ReadHeaderSize(start);
  if (!size) {
    // A JPEG may state its size further on; anything else is logged as undecodable.
    auto texture = Decode(read().value_or(""), std::move(name));
    if (texture) texture->SetFileReader(std::move(read));
    return texture;
  }
  auto texture = std::make_shared<Texture>(*size, std::move(name));
  texture->_source = Source::File;
  texture->_readFile = std::move(read);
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

std::vector<uint8_t> Texture::SetOpaquePixels(Bitmap bitmap) {
  if (!CheckSize({bitmap.width, bitmap.height})) return {};
  std::vector<uint8_t> old = std::move(_pixels);
  ReplacePixels(std::move(bitmap), /*isOpaque=*/true);
  return old;
}

void Texture::ReplacePixels(Bitmap bitmap, bool isOpaque) {
  const PixelSize size{bitmap.width, bitmap.height};
  if (!CheckSize(size)) return;
  bitmap.pixels.resize(static_cast<size_t>(size.width) * size.height * Bitmap::kChannels);
  _isOpaque = isOpaque;
  _size = size;
  _source = Source::Pixels;
  _readFile = nullptr;
  _pixels = std::move(bitmap.pixels);
  _isDirty = true;
  Engine::MarkChanged();
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage) {
  _newBlocks.push_back({x, y, width, {coverage.begin(), coverage.end()}});
  _isDirty = true;
}

bool Texture::LacksMipmaps() const {
  return _source == Source::File && !_isShownSmall && !_isPinned &&
         _size.width * _size.height >= kLargePicturePixels;
}

void Texture::RequireMipmaps() {
  _isShownSmall = true;
  _isDirty = true;
  _decoding = nullptr;
}

void Texture::StartDecoding() {
  if (_source != Source::File || _decoding) return;
  _decoding = std::make_unique<Decoding>(StartInBackground(
      [read = _readFile, withSmaller = !LacksMipmaps()] { return DecodeFile(read, withSmaller); }));
}

bool Texture::AwaitDecoding(std::chrono::steady_clock::time_point deadline) const {
  return !_decoding || _decoding->result.wait_until(deadline) == std::future_status::ready;
}

Bitmap Texture::ReadPixels() const {
  if (_source == Source::File) return Bitmap::Decode(_readFile().value_or("")).value_or(Bitmap{});
  if (_source != Source::Pixels) return {};
  Bitmap bitmap{_size.width, _size.height, _pixels};
  bitmap.Unpremultiply();
  return bitmap;
}

std::optional<Mipmaps> Texture::TakeDecodedFile() {
  std::optional<Mipmaps> picture =
      _decoding ? _decoding->result.get() : DecodeFile(_readFile, !LacksMipmaps());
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
