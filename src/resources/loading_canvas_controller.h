#pragma once

#include "platform/scene/component.h"

namespace meridian {

class Text;

/// Gives access to the message of a loading display.
class LoadingCanvasController : public Component {
 public:
  static void Describe(Schema<LoadingCanvasController>& schema);

  Ref<Text> LoadingMessage;
};

}  // namespace meridian
