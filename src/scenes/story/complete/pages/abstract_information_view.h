#pragma once

#include "scenes/story/complete/context_view.h"

namespace meridian::story::ticket_complete {

/// One or more pages of the read-complete dialog. It is shown only once it is ready.
class AbstractInformationView : public ContextView, public SpokenLine {
 public:
  static void Describe(Schema<AbstractInformationView>& schema);

  /// Also plays the view's line.
  virtual void Show();
  void Hide() { GetGroup().SetActive(false); }
  /// True when the view has no further page.
  virtual bool Next() { return true; }
  /// Holds once it is ready. A view with no page is left out.
  virtual int InformationCount() const { return 1; }

  /// What is shown and hidden; by default the view's own object.
  Ref<GameObject> ViewGroup;

 protected:
  GameObject& GetGroup() const { return ViewGroup ? *ViewGroup : Object(); }
  /// Takes the partner's line of that section of the voice table.
  void SetLineOf(const std::string& section);
};

}  // namespace meridian::story::ticket_complete
