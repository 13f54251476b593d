#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

class CanvasScaler;

/// Scales the canvas of a full-screen picture so that the picture covers the screen.
class MyPageBgControl : public Component {
 public:
  static void Describe(Schema<MyPageBgControl>& schema);

 private:
  Routine Start() override;
  void Fit();

  Ref<CanvasScaler> _canvasScaler;
};

/// Makes a canvas of controls show the whole reference, whatever the shape of the screen.
void FitControlsToScreen(CanvasScaler& scaler);
bool IsWideScreen();

}  // namespace meridian
