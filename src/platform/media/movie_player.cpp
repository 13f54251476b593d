/*
 * Shows a movie by fetching, whenever the mesh is built, the picture for `_time`, which `Update`
 * advances by the engine's clock. The sound runs apart from it as a mixer track, started by `Play`
 * and ended by `Rewind`. One thread at a time may use `_video`: `ShowNextPicture` collects the
 * pending result before it asks for another picture.
 */
#include "platform/media/movie_player.h"

#include "foundation/log.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

Bitmap ToBitmap(VideoFrame frame) { return {frame.width, frame.height, std::move(frame.pixels)}; }

/// Nothing when the picture of that time is the one that was given last. `spare` lends its memory.
std::optional<Bitmap> ReadPicture(VideoDecoder* video, double time, std::vector<uint8_t> spare) {
  // Pixel buffers go round: the one the texture gave back is lent to the decoder for a later
  // picture.
  if (!spare.empty()) video->Recycle(std::move(spare));
  if (!video->AdvanceTo(time)) return std::nullopt;
  return ToBitmap(video->TakeFrame());
}

}  // namespace

MERIDIAN_COMPONENT(MoviePlayer);

void MoviePlayer::Describe(Schema<MoviePlayer>& schema) {
  schema.Element();
  schema.Inherit<Graphic>();
  schema.Property("path", &MoviePlayer::GetPath, &MoviePlayer::SetPath);
}

void MoviePlayer::SetPath(std::string path) {
  _path = std::move(path);
  _bytes = std::make_shared<const std::string>(Engine::Get().ReadAsset(_path).value_or(""));
  // Dropping a future from `std::async` waits for its task, which still uses `_video`; this must
  // come before `_video` is replaced.
  _nextPicture = {};
  _video = VideoDecoder::Open(_bytes);
  // With a duration of 0, the first `Update` after `Play` ends the movie.
  _duration = _video ? _video->GetDuration() : 0;
  _texture = _video ? Texture::Create(ToBitmap(_video->TakeFrame()), _path) : nullptr;
  if (!_video) LogError("The movie \"{}\" is missing or cannot be decoded", _path);
  Rewind(Status::Ready);
}

void MoviePlayer::Play() {
  if (_status == Status::Playing) return;
  Rewind(Status::Playing);
  auto& mixer = Service<AudioMixer>();
  auto sound = _video && mixer.IsHeard() ? AudioDecoder::Open(_bytes, false) : nullptr;
  if (!sound) return;
  _track = mixer.Start(std::move(sound), _volume, 0);
  // A pause set before `Play` had no track to act on, so it is applied now.
  mixer.SetPaused(_track, _paused);
}

void MoviePlayer::Stop() { Rewind(Status::Stopped); }

void MoviePlayer::Rewind(Status status) {
  // Forgetting the id here lets later volume and pause calls do nothing until the next `Play`.
  Service<AudioMixer>().Stop(std::exchange(_track, AudioMixer::kNoTrack), 0);
  _status = status;
  _time = 0;
  SetMeshDirty();
}

void MoviePlayer::Pause(bool paused) {
  _paused = paused;
  Service<AudioMixer>().SetPaused(_track, paused);
}

void MoviePlayer::SetVolume(float volume) {
  _volume = volume;
  Service<AudioMixer>().SetVolume(_track, volume);
}

void MoviePlayer::Update() {
  if (_status != Status::Playing || _paused) return;
  _time += Time::Delta();
  // `BuildMesh` fetches the picture, so the mesh must be rebuilt even if the rectangle has not
  // changed.
  SetMeshDirty();
  if (_time < _duration) return;
  // Set before the event, so that a handler may call `Play` again, which would return at once
  // while the status was `Playing`.
  _status = Status::PlayEnd;
  OnEnded.Invoke();
}

// In a window another thread decodes each picture, which is then shown one frame later.
void MoviePlayer::ShowNextPicture() const {
  const auto show = [this](std::optional<Bitmap> picture) {
    return picture ? _texture->SetOpaquePixels(std::move(*picture)) : std::vector<uint8_t>();
  };
  // `get` waits for the other thread and leaves the future invalid, so `_video` is free for the
  // code below.
  std::vector<uint8_t> spare = show(_nextPicture.valid() ? _nextPicture.get() : std::nullopt);
  if (_status == Status::Playing && Service<Renderer>().IsPresenting()) {
    _nextPicture =
        std::async(std::launch::async, ReadPicture, _video.get(), _time, std::move(spare));
  } else {
    show(ReadPicture(_video.get(), _time, std::move(spare)));
  }
}

void MoviePlayer::BuildMesh(Mesh& mesh, float) const {
  const Rect& rect = Object().GetRect();
  // A texture exists only if `_video` was opened, so this check also guards the use of `_video` in
  // `ShowNextPicture`.
  if (!_texture || _status == Status::Stopped || rect.IsEmpty()) return;
  ShowNextPicture();
  const Vec2 size(_texture->GetWidth(), _texture->GetHeight());
  // The smaller ratio keeps the whole picture inside: 1280x720 in 640x640 is scaled by 0.5 to
  // 640x360, so `half` is 320x180.
  const Vec2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.f;
  mesh.AddRect(_texture, Rect::FromCorners(rect.Center() - half, rect.Center() + half),
               {0, 0, 1, 1}, GetColor());
}

}  // namespace meridian
