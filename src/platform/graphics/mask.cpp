/*
 * Registers the mask for templates, and lets a true "clip" attribute give an object a mask unless
 * it already has one.
 */
#include "platform/graphics/mask.h"

#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

const ObjectAttribute kClip("clip", [](GameObject& object, const FieldValue& value) {
  if (value.AsBool()) object.GetOrAddComponent<Mask>();
});

}  // namespace

MERIDIAN_COMPONENT(Mask);

void Mask::Describe(Schema<Mask>& schema) {
  schema.Element();
  schema.Property("sprite", &Mask::GetSprite, &Mask::SetSprite);
}

}  // namespace meridian
