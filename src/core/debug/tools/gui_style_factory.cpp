/*
 * Derives a font size from the screen's width and applies it to a label, converted from pixels to
 * canvas units.
 */
#include "core/debug/tools/gui_style_factory.h"

#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"

namespace meridian::debug {

void GuiStyle::ApplyTo(Text& label) const {
  const float pixelsPerUnit = label.Object().GetComponentInParent<Canvas>()->GetScaleFactor();
  // On a canvas scaled by 2, 30 pixels become 15 units.
  label.SetFontSize(static_cast<float>(fontSize) / pixelsPerUnit);
  label.SetColor(textColor);
}

GuiStyle GuiStyleFactory::Create(float fontBaseSize, Color textColor) {
  // The cast rounds down: 1080 / 50 gives 21.
  return {static_cast<int>(Engine::Get().GetScreenSize().x / fontBaseSize), textColor};
}

}  // namespace meridian::debug
