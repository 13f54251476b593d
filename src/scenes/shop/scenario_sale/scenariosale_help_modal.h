#pragma once

#include "ui/modal.h"

namespace meridian::scenario_sale {

/// Tells what the sale offers, in the sale's own colour.
class ScenariosaleHelpModalController : public Modal {
 public:
  static void Describe(Schema<ScenariosaleHelpModalController>& schema);

  void Init(const std::string& text, Color color);
  void ModalClose();

 private:
  static Routine DestroyLater(Ref<GameObject> dialog);

  Ref<Text> _description;
};

}  // namespace meridian::scenario_sale
