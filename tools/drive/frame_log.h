#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/ref.h"

namespace meridian {
class WindowLoop;
}

namespace meridian::drive {

/// Writes a line on what each frame in a window costs; docs/benchmarks.md lists its columns.
///
/// The frame's own work is counted in this thread's processor time, because the driver waits for
/// the server inside the frame, which the game does not; what that wait takes is left out too.
class FrameLog : public Tracked {
 public:
  /// Appends to the file. It must be made before the `WindowLoop`, to hear each frame first.
  explicit FrameLog(const std::filesystem::path& file);
  ~FrameLog() override;

  void Step(WindowLoop& loop, float seconds);

 private:
  struct Moment {
    static Moment Now();

    std::chrono::nanoseconds processor{};
    std::chrono::steady_clock::time_point real;
  };

  void BeginDrawing();
  /// Keeps the census of the pictures at the frame of this scene's visit that held the most memory
  /// so far.
  void CountPictures(const std::string& scene, double resident);
  void WriteCensus();

  std::ofstream _file;
  Moment _drawingStart;
  Moment _drawingEnd;
  std::uint64_t _batchedChangeCount = 0;
  bool _hasChanged = false;
  int _sceneAge = 0;
  /// With MERIDIAN_PICTURE_CENSUS, where the pictures of each visit's fullest frame are listed.
  std::ofstream _census;
  struct Fullest {
    std::string scene;
    int age = 0;
    double resident = -1;
    std::string lines;
  } _fullest;
};

}  // namespace meridian::drive
