#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {
class Button;
class ScrollView;
}  // namespace meridian

// The plain lists of the menu's panels, whose pattern cell lies hidden among its copies.
namespace meridian::debug {

/// Shows a copy of the button at the end of its list.
void AddCell(Ref<Button> cell, std::string label, Callback<> onClick);
/// Takes the active children out of the list at once.
void DestroyImmediateChildObject(Ref<GameObject> content);
/// Waits for the new cells to be laid out first.
Routine ScrollToTop(Ref<ScrollView> scrollView);

}  // namespace meridian::debug
