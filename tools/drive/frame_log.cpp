/*
 * Times each frame of a windowed run and appends a line on it to a file. Step surrounds the loop's
 * step, while listeners on the Render and EndOfFrame phases mark where drawing starts and ends, so
 * that the frame can be split into its own work and its drawing. Beside this, the frame with the
 * most resident memory is remembered for each visit to a scene, and its pictures are listed when
 * the visit ends.
 */
#include "tools/drive/frame_log.h"

#include <cstdlib>
#include <ctime>

#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/render/window_loop.h"
#include "platform/io/http.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "tools/drive/script.h"

namespace meridian::drive {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A line of the kernel's account of this process, such as "VmRSS:".
double ReadMegabytes(std::string_view label) {
  // The kernel gives these figures in kB, and `stod` skips the blanks before the number and stops
  // at the unit: "VmRSS: 204800 kB" gives 200. A missing label or file gives 0.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024;
  }
  return 0;
}

}  // namespace

// Less what waiting for the server took.
FrameLog::Moment FrameLog::Moment::Now() {
  // Both clocks are running totals, so only the difference of two moments means anything.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return {std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec) -
              Service<HttpClient>().GetWaitingTime(),
          std::chrono::steady_clock::now()};
}

FrameLog::FrameLog(const std::filesystem::path& file) : _file(file, std::ios::app) {
  if (!_file) throw Failure("cannot write " + file.string());
  Engine& engine = Engine::Get();
  engine.On(Phase::Render).AddListener(this, [this] { BeginDrawing(); });
  engine.On(Phase::EndOfFrame).AddListener(this, [this] { _drawingEnd = Moment::Now(); });
  World::Get().OnActiveSceneChanged.AddListener(this, [this](const auto&) {
    _sceneAge = 0;
    WriteCensus();
  });
  // Unset or empty, the variable leaves `_census` closed. CountPictures then keeps nothing, and
  // WriteCensus has nothing to write.
  if (const char* census = std::getenv("MERIDIAN_PICTURE_CENSUS"); census && *census) {
    _census.open(census, std::ios::app);
    if (!_census) throw Failure(std::string("cannot write ") + census);
  }
}

// No scene change follows the last visit, so its census is written here.
FrameLog::~FrameLog() { WriteCensus(); }

void FrameLog::CountPictures(const std::string& scene, double resident) {
  // The mark starts at -1, so a visit's first frame is always kept. After 180, 210 and 195 MB the
  // census is that of 210, and an equal later frame does not replace it.
  if (!_census.is_open() || resident <= _fullest.resident) return;
  _fullest = {scene, _sceneAge, resident,
              FormatPictureCensus(Service<Renderer>().TakePictureCensus())};
}

void FrameLog::WriteCensus() {
  if (_fullest.resident < 0) return;
  _census << fmt::format("{} at its frame {}, resident {:.1f} MB:\n",
                         _fullest.scene.empty() ? "-" : _fullest.scene, _fullest.age,
                         _fullest.resident)
          << _fullest.lines << std::flush;
  _fullest = {};
}

// Text is laid out and glyphs are made when a frame is batched, so that is done here, once more.
void FrameLog::BeginDrawing() {
  const std::uint64_t changes = Engine::GetChangeCount();
  _hasChanged = std::exchange(_batchedChangeCount, changes) != changes;
  if (_hasChanged) Service<Renderer>().BuildBatches(GetDrawList());
  // Taken after the batching, so that its cost counts as the frame's own work and not as drawing.
  _drawingStart = Moment::Now();
}

void FrameLog::Step(WindowLoop& loop, float seconds) {
  const Moment start = Moment::Now();
  loop.Step(seconds);
  // Processor time before and after drawing: with marks at 10, 14, 17 and 18 ms, own work is 4 + 1
  // = 5 and submitting is 3.
  const Milliseconds own = (_drawingStart.processor - start.processor) +
                           (Moment::Now().processor - _drawingEnd.processor);
  const Milliseconds drawing = _drawingEnd.real - _drawingStart.real;
  const Milliseconds submitting = _drawingEnd.processor - _drawingStart.processor;
  const std::string& scene = World::Get().GetActiveSceneName();
  const double resident = ReadMegabytes("VmRSS:");
  CountPictures(scene, resident);
  // The age is raised only here, after CountPictures has used it, so both files number a frame
  // alike. The flush at the end keeps finished lines if the process dies.
  _file << fmt::format("{} {} {:.3f} {:.3f} {:d} {:d} {:.1f} {:.1f} {:.3f}",
                       scene.empty() ? "-" : scene, _sceneAge++, own.count(), drawing.count(),
                       _hasChanged, Service<Renderer>().IsAwaitingPictures(), resident,
                       ReadMegabytes("VmHWM:"), submitting.count())
        << std::endl;
}

}  // namespace meridian::drive
