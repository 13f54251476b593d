#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class Camera;
class Canvas;
}  // namespace meridian

namespace meridian::avatar {

/// The full and the half-size photograph of a figure, as Base64 text of PNG files.
struct CapturedImages {
  std::string full;
  std::string half;
};

/// Photographs what its camera sees, for the thumbnails that the avatar save sends.
class ThumbnailCapture : public Component {
 public:
  static void Describe(Schema<ThumbnailCapture>& schema);

  int Width = 300;
  int Height = 400;

  /// Both sizes from one drawing, the camera's only; the encoding runs on another thread so
  /// that no frame waits for it, but in a repeatable run, where the next frame does.
  Task<CapturedImages> CreateImages();
  /// Base64 text of a PNG; empty when nothing could be drawn.
  std::string CreateImage() { return CreateImageBySize(Width, Height); }
  std::string CreateHalfImage() { return CreateImageBySize(Width / 2, Height / 2); }
  std::string CreateImageBySize(int width, int height);

  /// The pixels without alpha, as the photographs are sent.
  static std::string EncodeOpaquePng(const Bitmap& pixels);

 private:
  int _targetLayer = 0;
  Ref<Camera> _camera;
};

/// The room's photographs that outfits keep on the device: "outfit/outfit_<id>.png" in the data
/// folder, and "outfit_temp.png" for the one taken before the outfit screen opens.
class AvatarRoomThumbnailCapture : public Component {
 public:
  static constexpr char TEMP_TEX_NAME[] = "temp";

  static void Describe(Schema<AvatarRoomThumbnailCapture>& schema);

  /// Makes the photograph's picture and memory in frames of their own, before the first is wanted.
  Routine Start() override;

  /// Taken as the outfit screen opens, which is when the player waits least for it.
  void CaptureTemp() { Capture(std::string(TEMP_TEX_NAME)); }
  void Capture(int64_t userAvatarOutfitID) { Capture(std::to_string(userAvatarOutfitID)); }
  /// Cropping and encoding the photograph take longer than a frame: another thread does them and
  /// writes the file, after the photograph before it, and whoever reads or lists the files waits
  /// for it.
  void Capture(const std::string& fileName);
  /// Until the room's pictures are ready to be photographed, a few frames after it has changed,
  /// and the photograph before has been written, so that the next takes no frame long. A
  /// repeatable run waits for that write rather than counting frames until it ends.
  Wait UntilReady();
  void SetActiveDisableCanvasList(bool tf);

  static std::filesystem::path GetSaveDirectory();
  static std::filesystem::path GetSavePath(const std::string& fileName);
  static std::filesystem::path GetTempSavePath() { return GetSavePath(TEMP_TEX_NAME); }
  static std::shared_ptr<Texture> LoadTexture(const std::string& fileName);
  static std::shared_ptr<Texture> LoadTextureTemp() { return LoadTexture(TEMP_TEX_NAME); }
  static bool WriteAllBytes(const std::string& fileName, std::string_view png);
  static bool Exists(int64_t userAvatarOutfitID);
  static void TempToUserAvatarThumbnail(int64_t userAvatarOutfitID);
  /// Until the photographs taken so far are in their files.
  static void AwaitWrites();

  /// On a screen narrower for its height than the picture, the middle of the picture that the
  /// screen shows, stretched over all of it; otherwise the picture as it is.
  static Bitmap CropToScreen(const Bitmap& picture, float screenAspect, float safeBottom);

 private:
  static std::shared_future<void>& GetPendingWrite();
  static bool IsWriting();

  /// Read-back memory that a written photograph hands to the next. Shared with the thread that
  /// writes, which may outlive the component.
  struct Spare {
    std::mutex mutex;
    Bitmap pixels;
  };

  /// Drawn at twice the size, as the screen shows it.
  PixelSize GetDrawnSize() const;
  const std::shared_ptr<RenderTexture>& GetTarget();

  Ref<Camera> _cam;
  /// Kept from one photograph to the next, as long as the screen.
  std::shared_ptr<RenderTexture> _target;
  std::shared_ptr<Spare> _spare = std::make_shared<Spare>();
  int _width = 375;
  int _height = 667;
  std::vector<Ref<Canvas>> _disableCanvasList;
};

/// The first object of that name below `trs`: a child before any deeper one, and a deeper one
/// under an earlier child before one under a later.
Ref<GameObject> FindRecursively(const GameObject& trs, std::string_view name);

}  // namespace meridian::avatar
