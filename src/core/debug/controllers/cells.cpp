/*
 * Fills and clears lists whose hidden pattern cell sits among its own copies. AddCell activates
 * each copy, and clearing skips inactive children, so the pattern survives for the next filling.
 */
#include "core/debug/controllers/cells.h"

#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/text/text.h"

namespace meridian::debug {

void AddCell(Ref<Button> cell, std::string label, Callback<> onClick) {
  const Ref<GameObject> copy = cell->Object().Clone(cell->Object().GetParent());
  copy->Find("Text")->GetComponent<Text>()->SetText(std::move(label));
  copy->GetComponent<Button>()->OnClick.AddListener(copy, [onClick] { onClick(); });
  copy->SetActive(true);
}

void DestroyImmediateChildObject(Ref<GameObject> content) {
  for (const auto& child : content->GetChildren()) {
    if (!child->IsActive()) continue;
    // Hiding the child first takes it out of view even if its destruction comes later.
    child->SetActive(false);
    child->Destroy();
  }
}

Routine ScrollToTop(Ref<ScrollView> scrollView) {
  co_await EndOfFrame();
  // 1 is the top of the normalized range.
  scrollView->SetVerticalNormalizedPosition(1);
}

}  // namespace meridian::debug
