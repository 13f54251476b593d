/*
 * Looks up a face by folder and name, and shows the object only when the sprite exists.
 */
#include "story/driver/choices/face_icon.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(FaceIcon);

void FaceIcon::Describe(Schema<FaceIcon>& schema) {
  schema.Field("_faceTextureAtlasName", &FaceIcon::_faceTextureAtlasName);
}

void FaceIcon::SetImage(const std::string& spriteName) {
  const Sprite face = Sprite::Find(_faceTextureAtlasName + "/" + spriteName);
  // On a miss the image keeps its earlier sprite, unseen because the object is switched off; a
  // later hit switches it on again.
  if (face) GetComponent<Image>()->SetSprite(face);
  Object().SetActive(static_cast<bool>(face));
}

}  // namespace meridian::story
