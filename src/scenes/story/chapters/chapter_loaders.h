#pragma once

#include <string>
#include <tuple>

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "resources/package_catalogue.h"

namespace meridian::story::story_list {

/// Loads the partner's pictures and voices, and the face that the chapter list shows.
class PackageDownloader : public Component {
 public:
  static void Describe(Schema<PackageDownloader>&) {}

  /// It ends without being ready when a notice is leading back to the title.
  RoutineHandle Download(std::string charaCode);
  bool IsReady() const { return _isReady; }
  const Sprite& GetFaceImage() const { return _faceImage; }

  template <class T>
  const T& FindPackage() const {
    return std::get<T>(_packages);
  }

 private:
  Routine Load(std::string charaCode);

  std::tuple<PackageTextureChara, PackageVoiceCommon, PackageVoiceStory> _packages;
  Sprite _faceImage;
  bool _isReady = false;
};

/// Loads the signature under the partner's letters, once.
class LetterSignatureLoader {
 public:
  LetterSignatureLoader(PackageDataRequest package, std::string charaCode)
      : _package(std::move(package)), _charaCode(std::move(charaCode)) {}

  Routine Load();
  const Sprite& GetSignature() const { return _signature; }

 private:
  PackageDataRequest _package;
  std::string _charaCode;
  Sprite _signature;
};

}  // namespace meridian::story::story_list
