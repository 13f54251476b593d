#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/graphics/graphic.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/media/audio_mixer.h"
#include "platform/media/video_decoder.h"

namespace meridian {

/// Plays a built-in movie with its sound, as large as fits in its rectangle. It follows the
/// engine's clock and decodes only the pictures that are drawn.
class MoviePlayer : public Graphic {
 public:
  /// A movie that cannot be read is logged, is `Ready` like any other, and ends at once.
  enum class Status { Stopped, Ready, Playing, PlayEnd };

  static void Describe(Schema<MoviePlayer>& schema);

  const std::string& GetPath() const { return _path; }
  /// Opens a movie such as "Movie/opening.usm" and shows its first picture.
  void SetPath(std::string path);
  Status GetStatus() const { return _status; }
  double GetTime() const { return _time; }

  /// From the start; does nothing while playing.
  void Play();
  void Stop();
  void Pause(bool paused);
  void SetVolume(float volume);

  Event<> OnEnded;

 private:
  void Update() override;
  void OnDisable() override { Stop(); }
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;
  void Rewind(Status status);
  void ShowNextPicture() const;

  std::string _path;
  MediaBytes _bytes;
  std::unique_ptr<VideoDecoder> _video;
  /// While it is valid, another thread has `_video`.
  mutable std::future<std::optional<Bitmap>> _nextPicture;
  double _duration = 0;
  std::shared_ptr<Texture> _texture;
  AudioMixer::TrackId _track = AudioMixer::kNoTrack;
  Status _status = Status::Stopped;
  double _time = 0;
  float _volume = 1;
  bool _paused = false;
};

}  // namespace meridian
