#pragma once

#include <string>

#include "platform/reactive/observable.h"
#include "platform/scene/component.h"

namespace meridian {
class MoviePlayer;
}

namespace meridian::movie {

/// Plays a built-in movie by name. Until it has a name it does nothing.
class MovieControl : public Component {
 public:
  static void Describe(Schema<MovieControl>& schema);

  void SetMovieName(std::string name) { _movieName.SetValue(std::move(name)); }
  void SetFileName(const std::string& filename);
  /// `SetFileName`, once the player is ready.
  Routine SetFileNameWhenReady(std::string filename);

  void PlayMovie();
  void StopMovie();
  void PauseMovie();
  void ResumeMovei();
  bool IsReady() const;

  bool isPlayOnStart = false;

 private:
  Routine Start() override;
  bool HasMovie() const { return _movieController && !_movieName.GetValue().empty(); }

  Ref<MoviePlayer> _movieController;
  ReactiveProperty<std::string> _movieName;
};

/// A demonstration: a press plays a movie on a panel.
class MovieTest : public Component {
  Routine Start() override;
  void Update() override;

  Ref<MovieControl> _movie;
};

}  // namespace meridian::movie
