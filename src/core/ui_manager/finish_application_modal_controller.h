#pragma once

#include <string>

#include "ui/modal.h"

namespace meridian {

/// A finish dialog in the game's own look. The back key uses the platform's instead.
class FinishApplicationModalController : public Modal {
 public:
  static void Describe(Schema<FinishApplicationModalController>& schema);

  void SetData(std::string title, std::string message, std::string btnPositiveText,
               std::string btnNegativeText, bool isButtonActive, Callback<> callback = {});
  void Show() override;

 private:
  void OnClickButton();

  Ref<Text> _message;
  Ref<GameObject> _btn;
  Ref<Text> _btnText;
  Ref<Text> _btnText2;
  Callback<> _callback;
};

}  // namespace meridian
