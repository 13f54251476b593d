#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {
class Modal;
class Text;
}  // namespace meridian

namespace meridian::story {

/// Shows why the server refused a reading, and leads back to the title.
class StoryListErrorDialogController : public Component {
 public:
  static constexpr char ErrorDialogPrefabName[] = "Prefabs/Story/List/ErrorDialog";

  /// Also unlocks input.
  static void Show(const std::string& message);
  static void Describe(Schema<StoryListErrorDialogController>& schema);

  void SetErrorMessage(const std::string& message);
  void ReturnToTitle();

 private:
  Ref<Modal> _modal;
  Ref<Text> _errorText;
};

}  // namespace meridian::story
