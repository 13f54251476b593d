#pragma once

#include <optional>
#include <string>

#include "resources/package_catalogue.h"
#include "scenes/profile/my_profile/profile_model.h"
#include "ui/modal.h"

namespace meridian {

class Image;
class PickerController;
class TextInput;

namespace profile {

/// Every window of the profile's edit flows: a dialog whose buttons end it, with the text being
/// edited, a text to show, or a notice about the last refusal, as its template has them.
class ProfileWindow : public Modal {
 public:
  static void Describe(Schema<ProfileWindow>& schema);

  /// Puts `text` in the field, or in the text shown, and `notice`, when given, above it.
  void Init(const std::string& text, const std::optional<std::string>& notice = {});
  std::string GetInput() const;
  std::string GetShownText() const;

 private:
  Ref<TextInput> _inputField;
  Ref<Text> _text;
  Ref<Text> _announce;
};

/// The birthday's edit window: a month and a day, each picked from a list. OK can be tapped once
/// both are picked.
class BirthDayEditWindowControl : public Modal {
 public:
  static void Describe(Schema<BirthDayEditWindowControl>& schema);

  void Init(int month, int day);
  int GetMonth() const { return _birthdayMonth; }
  int GetDay() const { return _birthdayDay; }

  void MonthChange(int month);
  void DayChange(int day);
  void OpenMonthWindow();
  void OpenDayWindow();

 private:
  void OpenPicker(int count, int selected, std::function<void(int)> onSelect);
  void Refresh();

  Ref<Text> _monthText;
  Ref<Text> _dayText;
  Ref<Button> _okButton;
  Ref<PickerController> _picker;
  int _birthdayMonth = 0;
  int _birthdayDay = 0;
};

/// The details of a partner card, over a profile: the player's own or another's.
class PartnerDitailsControl : public Modal {
 public:
  static void Describe(Schema<PartnerDitailsControl>& schema);

  /// Shows the dialog for a card until it is closed; an empty card shows nothing.
  static Routine Open(document::Card card, PackageTextureCard package);

  /// Fills the dialog for a card of the master; its long picture comes from `package`.
  void Init(const document::Card& card, const PackageTextureCard& package);

 private:
  Ref<Image> _partnerImage;
  Ref<Text> _dicidingDialogText;
  Ref<Text> _cardClassText;
  Ref<Text> _charmCountText;
  Ref<Text> _partnerDitailsText;
};

}  // namespace profile
}  // namespace meridian
