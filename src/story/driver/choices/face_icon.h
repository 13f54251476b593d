#pragma once

#include <string>
#include "platform/scene/component.h"

namespace meridian::story {

/// Beside an image: shows a character's face, or hides its object when there is none.
class FaceIcon : public Component {
 public:
  static void Describe(Schema<FaceIcon>& schema);

  void SetImage(const std::string& spriteName);

 private:
  /// The built-in folder of the faces, which are named by character code.
  std::string _faceTextureAtlasName;
};

}  // namespace meridian::story
