#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "resources/binders.h"
#include "resources/manifest.h"

namespace meridian {

class Image;
class JsonObject;

/// Asks for one downloadable package and then reads its files (docs/resources.md). The kinds are
/// in package_catalogue.h.
///
/// It is a handle: copies share one state, so pass and keep it by value. A read may outlive the
/// request, and ends with the routine that awaits it. A read that finds nothing, also because the
/// package is not loaded, gives an empty answer.
class PackageDataRequest {
 public:
  /// Both deliver the stored bytes unchanged.
  enum class DecryptTypes { None, OnLoadDecript };
  using AfterBind = void (*)(const PackageDataRequest& request);

  /// Of no package, until another request is assigned to it.
  PackageDataRequest() : PackageDataRequest(std::string()) {}
  explicit PackageDataRequest(std::string code, DecryptTypes decryptType = DecryptTypes::None,
                              AfterBind afterBind = nullptr);

  const std::string& Code() const;
  DecryptTypes DecryptType() const;
  /// When off, a load only downloads the package.
  bool IsAutoBind() const;
  void SetAutoBind(bool autoBind);
  /// Without partitions before the load.
  const Manifest& GetManifest() const;
  /// Null before the load.
  const std::shared_ptr<BaseBinder>& GetBinder() const;
  void SetBinder(std::shared_ptr<BaseBinder> binder);

  /// A missing picture is a logged error. To try one that may be absent, use `LoadString` and
  /// `Sprite::Decode`.
  Task<std::shared_ptr<Texture>> LoadTexture(std::string path) const;
  /// The whole picture, one canvas unit to a pixel.
  Task<Sprite> LoadSprite(std::string path) const;
  /// Sets the image's sprite, unless the image is gone by then.
  Routine LoadSprite(Ref<Image> image, std::string path) const;
  /// The file's bytes, be they text or not.
  Task<std::optional<std::string>> LoadString(std::string path) const;
  /// Hands the file's JSON object to `receiver`, or nothing if it holds something else. A missing
  /// file makes no call. If `receiver` throws, the player is told that the data cannot be read.
  Routine LoadJsonAsDictionary(std::string path,
                               std::function<void(std::optional<JsonObject>)> receiver) const;
  /// The template `assetName` of the bundle at `path`.
  Task<Template> LoadAssetBundle(std::string path, std::string assetName) const;
  /// The bundle that is the file `path`: nothing when the file is missing or empty, null when it
  /// is no bundle.
  Task<std::optional<std::shared_ptr<AssetBundle>>> LoadBundle(std::string path) const;

 private:
  friend class ResourceDataManager;
  struct State;

  /// Takes the manifest, and a new binder that suits it.
  void Setup(const Manifest& manifest);
  void PostRequestCallback() const;

  std::shared_ptr<State> _state;
};

}  // namespace meridian
