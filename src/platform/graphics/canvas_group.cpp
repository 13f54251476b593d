/*
 * Exposes canvas groups to templates and decides, by walking up the parents, whether an object
 * accepts interaction.
 */
#include "platform/graphics/canvas_group.h"

#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

// Adds a group to an object that has none; SetAlpha clamps, so 1.5 becomes 1.
const ObjectAttribute kAlpha("alpha", [](GameObject& object, const FieldValue& value) {
  object.GetOrAddComponent<CanvasGroup>()->SetAlpha(ReadField<float>(value));
});

}  // namespace

MERIDIAN_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Element();
  schema.Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha);
  schema.Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable);
  schema.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
}

// The nearest enabled group that is not interactable ends the climb with false. Disabled groups
// are passed over, and alpha plays no part.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  const Ref<GameObject> parent = object.GetParent();
  return !parent || AllowsInteraction(*parent);
}

}  // namespace meridian
