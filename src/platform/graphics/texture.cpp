#include "platform/graphics/texture.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <mutex>

#include "foundation/background.h"
#include "foundation/log.h"
#include "platform/graphics/render/mipmaps.h"
#include "platform/graphics/render/picture_bands.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

std::atomic<uint64_t> lastStamp = 0;

uint64_t NewStamp() { return ++lastStamp; }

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

/// Whether a file's first bytes show that it has no pixel that is not opaque: a JPEG, or a PNG
/// without an alpha channel whose chunks before its pixels give no transparent colour.
bool IsOpaqueFile(std::string_view start) {
  if (start.starts_with("\xff\xd8")) return true;
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr size_t kColorType = 25;
  if (!start.starts_with(kSignature) || start.size() <= kColorType) return false;
  const auto colorType = static_cast<uint8_t>(start[kColorType]);
  constexpr uint8_t kGrey = 0, kColor = 2, kPalette = 3;
  if (colorType != kGrey && colorType != kColor && colorType != kPalette) return false;
  for (size_t at = kSignature.size(); at + 8 <= start.size();) {
    uint32_t length = 0;
    for (size_t i = at; i < at + 4; ++i) length = length << 8 | static_cast<uint8_t>(start[i]);
    const std::string_view type = start.substr(at + 4, 4);
    if (type == "tRNS") return false;
    if (type == "IDAT") return true;
    at += 12 + size_t{length};
  }
  return false;
}

std::optional<Mipmaps> DecodeFile(const Texture::FileReader& read, bool withSmaller,
                                  bool withoutLargest) {
  return Mipmaps::Decode(read().value_or(""), withSmaller, withoutLargest);
}

/// A file to decode, or the next bands of one. Its picture counts as held from its start until the
/// job is gone.
struct DecodingJob {
  ~DecodingJob();

  std::function<void()> run;
  size_t bytes = 0;
  /// Guarded by the queue.
  bool isStarted = false;
};

/// Decodes files a few at a time, oldest first, and starts no new one while the pictures that it
/// holds take more than a few screenfuls of memory, unless nothing else is decoding. The frames
/// upload pictures more slowly than the threads decode them: left alone, the queue would hold most
/// of a new screen's pictures at once while they waited for their upload.
class DecodingQueue {
 public:
  /// It is never destroyed, since a job may be let go of at any moment, however late.
  static DecodingQueue& Get() {
    static auto* const queue = new DecodingQueue;
    return *queue;
  }

  /// It is dropped if it is gone before its turn comes. The next bands of a picture go first: the
  /// graphics card has begun to take it.
  void Add(std::weak_ptr<DecodingJob> job, bool isBegun = false) {
    const std::lock_guard lock(_mutex);
    if (isBegun) {
      _waiting.push_front(std::move(job));
    } else {
      _waiting.push_back(std::move(job));
    }
    StartWhatMayRun();
  }

  void Release(size_t bytes) {
    const std::lock_guard lock(_mutex);
    _heldBytes -= bytes;
    StartWhatMayRun();
  }

 private:
  static constexpr int kRunning = 3;
  static constexpr size_t kHeldBytes = 12 << 20;

  /// The caller holds the mutex.
  void StartWhatMayRun() {
    while (_running < kRunning && !_waiting.empty()) {
      std::shared_ptr<DecodingJob> job = _waiting.front().lock();
      if (job && _running > 0 && _heldBytes + job->bytes > kHeldBytes) return;
      _waiting.pop_front();
      if (!job) continue;
      job->isStarted = true;
      _heldBytes += job->bytes;
      ++_running;
      RunInBackground([this, job = std::move(job)] {
        job->run();
        const std::lock_guard lock(_mutex);
        --_running;
        StartWhatMayRun();
      });
    }
  }

  std::mutex _mutex;
  std::deque<std::weak_ptr<DecodingJob>> _waiting;
  size_t _heldBytes = 0;
  int _running = 0;
};

DecodingJob::~DecodingJob() {
  if (isStarted) DecodingQueue::Get().Release(bytes);
}

}  // namespace

struct Texture::Decoding {
  /// The queue drops it once the texture lets go of it.
  std::shared_ptr<DecodingJob> job;
  std::future<std::optional<Mipmaps>> result;
  /// Instead, of a large picture that goes to the graphics card a band at a time.
  std::shared_ptr<PictureBands> bands;
  /// The levels that `result` holds.
  bool withSmaller = false;
  bool withoutLargest = false;
  /// `result`, once it was awaited ahead of the upload.
  std::optional<std::optional<Mipmaps>> kept;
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
  texture->_isOpaque = IsOpaqueFile(*file);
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
  texture->_isOpaque = IsOpaqueFile(start);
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

Texture::Texture(PixelSize size, std::string name)
    : _name(std::move(name)), _size(size), _stamp(NewStamp()) {}

Texture::~Texture() = default;

void Texture::SetWrap(TextureWrap wrap) {
  if (std::exchange(_wrap, wrap) == wrap) return;
  Touch();
  Engine::MarkChanged();
}

void Texture::Touch() { _stamp = NewStamp(); }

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
  _visibleUv = {0, 0, 1, 1};
  _cells = {};
  Touch();
  _size = size;
  _source = Source::Pixels;
  _isKeptAsCoverage = false;
  _tint = Color::White();
  _readFile = nullptr;
  _pixels = std::move(bitmap.pixels);
  _isDirty = true;
  Engine::MarkChanged();
}

void Texture::ReplaceFile(PixelSize size, FileReader read) {
  if (!CheckSize(size)) return;
  _decoding = nullptr;
  _size = size;
  _source = Source::File;
  _lacksLargest = false;
  _readFile = std::move(read);
  _visibleUv = {0, 0, 1, 1};
  _cells = {};
  _isDirty = true;
  Touch();
  Engine::MarkChanged();
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> coverage) {
  _newBlocks.push_back({x, y, width, {coverage.begin(), coverage.end()}});
  _isDirty = true;
}

void Texture::KeepAsCoverage(Color tint) {
  if (_source != Source::File) return;
  _isKeptAsCoverage = true;
  _tint = tint;
  _isDirty = true;
  Touch();
}

bool Texture::LacksMipmaps() const {
  return _source == Source::File && !_isShownSmall && !_isPinned &&
         _size.width * _size.height >= kLargePicturePixels;
}

void Texture::RequireMipmaps() {
  _isShownSmall = true;
  _lacksLargest = true;
  _isDirty = true;
  Touch();
  _decoding = nullptr;
}

void Texture::RequireLargest() {
  if (!std::exchange(_lacksLargest, false)) return;
  _isDirty = true;
  Touch();
  _decoding = nullptr;
}

void Texture::StartDecoding(bool isWhole) {
  if (_source != Source::File || _decoding) return;
  if (!isWhole && GetBands()) return ContinueDecoding();
  const bool withSmaller = !LacksMipmaps();
  auto task = std::make_shared<std::packaged_task<std::optional<Mipmaps>()>>(
      [read = _readFile, withSmaller, withoutLargest = _lacksLargest] {
        return DecodeFile(read, withSmaller, withoutLargest);
      });
  auto job = std::make_shared<DecodingJob>();
  job->run = [task] { (*task)(); };
  job->bytes = static_cast<size_t>(_size.width) * _size.height * Bitmap::kChannels *
               (withSmaller ? 4 : 3) / 3;
  _decoding = std::make_unique<Decoding>(job, task->get_future());
  _decoding->withSmaller = withSmaller;
  _decoding->withoutLargest = _lacksLargest;
  DecodingQueue::Get().Add(job);
}

PictureBands* Texture::GetBands() {
  if (!_decoding) {
    if (!LacksMipmaps()) return nullptr;
    _decoding = std::make_unique<Decoding>();
    _decoding->bands = std::make_shared<PictureBands>(_readFile, _size);
  }
  return _decoding->bands.get();
}

void Texture::ContinueDecoding() {
  const std::shared_ptr<PictureBands>& bands = _decoding->bands;
  if (!bands->Resume()) return;
  auto job = std::make_shared<DecodingJob>();
  job->run = [bands] { bands->Decode(); };
  const size_t whole = static_cast<size_t>(_size.width) * _size.height * Bitmap::kChannels;
  job->bytes = std::min(whole, PictureBands::kWaitingBytes);
  const bool isBegun = _decoding->job != nullptr;
  _decoding->job = job;
  DecodingQueue::Get().Add(job, isBegun);
}

void Texture::StopDecoding() { _decoding = nullptr; }

bool Texture::AwaitDecoding(std::chrono::steady_clock::time_point deadline) const {
  if (!_decoding) return true;
  if (_decoding->bands) {
    _decoding->bands->Await(deadline);
    return _decoding->bands->HasNews();
  }
  // Once taken ahead of the upload, the result is no longer the future's.
  return _decoding->kept || _decoding->result.wait_until(deadline) == std::future_status::ready;
}

const Mipmaps* Texture::AwaitDecodedFile() {
  if (_source != Source::File || _isKeptAsCoverage) return nullptr;
  StartDecoding(/*isWhole=*/true);
  if (!_decoding || _decoding->bands) return nullptr;
  if (_decoding->withSmaller == LacksMipmaps() || _decoding->withoutLargest != _lacksLargest) {
    return nullptr;
  }
  if (!_decoding->kept) _decoding->kept = _decoding->result.get();
  return *_decoding->kept ? &**_decoding->kept : nullptr;
}

Bitmap Texture::ReadPixels() const {
  if (_source == Source::File) return Bitmap::Decode(_readFile().value_or("")).value_or(Bitmap{});
  if (_source != Source::Pixels) return {};
  Bitmap bitmap{_size.width, _size.height, _pixels};
  bitmap.Unpremultiply();
  return bitmap;
}

std::optional<Mipmaps> Texture::TakeDecodedFile() {
  std::optional<Mipmaps> picture = !_decoding
                                       ? DecodeFile(_readFile, !LacksMipmaps(), _lacksLargest)
                                   : _decoding->bands ? _decoding->bands->TakeResult()
                                   : _decoding->kept  ? std::move(*_decoding->kept)
                                                      : _decoding->result.get();
  _decoding = nullptr;
  _isOpaque = picture && picture->isOpaque;
  _visibleUv = picture ? picture->visibleUv : Rect{0, 0, 1, 1};
  _cells = picture ? std::move(picture->cells) : OpacityCells();
  if (!picture) LogUndecodable(_name);
  return picture;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
  if (!CheckSize({width, height})) return nullptr;
  return std::make_shared<RenderTexture>(PixelSize{width, height}, std::move(name));
}

Bitmap RenderTexture::ReadPixels() const {
  Bitmap bitmap = Service<Renderer>().ReadPixels(const_cast<RenderTexture&>(*this));
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace meridian
