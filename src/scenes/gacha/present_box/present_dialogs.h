#pragma once

#include <string>

#include "scenes/gacha/present_box/present_models.h"
#include "ui/modal.h"

namespace meridian {

class Image;
class Text;

namespace presents {

/// Asks whether to receive one present, or all of a tab (whose texts are the template's).
class ConfirmReceiptDialogController : public Modal {
 public:
  static constexpr char PresentTypeAvatar[] = "avatar";
  static constexpr char PresentTypeCard[] = "card";
  static constexpr char PresentTypeItem[] = "item";

  static void Describe(Schema<ConfirmReceiptDialogController>& schema);

  void SetData(PresentRow row, bool isAll);

  PresentRow Model;

 private:
  Ref<Image> _icomImage;
  Ref<Text> _title;
  Ref<Text> _description;
};

/// Every result, notice and error of the box. `Hash` tells its buttons what it is about.
class ConfirmReceiptCommonDialogController : public Modal {
 public:
  static constexpr int PositiveButtonIndex = 1;

  static void Describe(Schema<ConfirmReceiptCommonDialogController>& schema);

  /// Without `showPositiveButton` only the closing button shows. Texts, not keys.
  void SetData(PresentRow model, const std::string& titel, const std::string& text, bool isReload,
               bool showPositiveButton, const std::string& buttonText, int hash);

  PresentRow Model;
  int Hash = -1;
  bool IsReload = false;

 private:
  Ref<Text> _title;
  Ref<Text> _text;
  Ref<Text> _buttonText;
};

class ConfirmDeleteDialogController : public Modal {
 public:
  static void Describe(Schema<ConfirmDeleteDialogController>& schema);
  void SetCount(int count);

 private:
  Ref<Text> _description;
};

class ConfirmDeleteCompleteDialogController : public Modal {
 public:
  static void Describe(Schema<ConfirmDeleteCompleteDialogController>& schema);
  void SetCount(int count);

 private:
  Ref<Text> _text;
};

}  // namespace presents
}  // namespace meridian
