/*
 * Describes the component's one field to the schema by name and passes the type to the component
 * macro.
 */
#include "resources/loading_canvas_controller.h"

#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {

void LoadingCanvasController::Describe(Schema<LoadingCanvasController>& schema) {
  schema.Field("LoadingMessage", &LoadingCanvasController::LoadingMessage);
}

MERIDIAN_COMPONENT(LoadingCanvasController);

}  // namespace meridian
