/*
 * Fills and reads the dialogs opened from the profile: the text windows, the birthday window and
 * the details of a partner card. The birthday window keeps month and day as numbers, with 0 for
 * not yet picked, and every change ends in Refresh, which updates the texts and the OK button. Its
 * two lists share OpenPicker and report back through a callback to MonthChange or DayChange. The
 * partner details are created, filled, awaited and destroyed within one routine.
 */
#include "scenes/profile/my_profile/profile_windows.h"

#include "platform/controls/button.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/profile/my_profile/profile_model.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"

namespace meridian::profile {

MERIDIAN_COMPONENT(ProfileWindow);
MERIDIAN_COMPONENT(BirthDayEditWindowControl);

void ProfileWindow::Describe(Schema<ProfileWindow>& schema) {
  schema.Inherit<Modal>();
  // The templates differ in which of these they have, so each method tests a reference before
  // using it.
  schema.Optional("_inputField", &ProfileWindow::_inputField);
  schema.Optional("_text", &ProfileWindow::_text);
  schema.Optional("_announce", &ProfileWindow::_announce);
}

void ProfileWindow::Init(const std::string& text, const std::optional<std::string>& notice) {
  if (_inputField) _inputField->SetText(text);
  if (_text) _text->SetText(text);
  if (!_announce) return;
  // Without a notice the label is switched off, so the text of an earlier refusal does not stay in
  // view.
  _announce->Object().SetActive(notice.has_value());
  if (notice) _announce->SetText(*notice);
}

std::string ProfileWindow::GetInput() const { return _inputField ? _inputField->GetText() : ""; }

std::string ProfileWindow::GetShownText() const { return _text ? _text->GetText() : ""; }

void BirthDayEditWindowControl::Describe(Schema<BirthDayEditWindowControl>& schema) {
  using Self = BirthDayEditWindowControl;
  schema.Inherit<Modal>();
  schema.Field("_monthText", &Self::_monthText);
  schema.Field("_dayText", &Self::_dayText);
  schema.Field("_okButton", &Self::_okButton);
  schema.Handler("OpenMonthWindow", &Self::OpenMonthWindow);
  schema.Handler("OpenDayWindow", &Self::OpenDayWindow);
}

void BirthDayEditWindowControl::Init(int month, int day) {
  _birthdayMonth = month;
  _birthdayDay = day;
  Refresh();
}

void BirthDayEditWindowControl::MonthChange(int month) {
  _birthdayMonth = month;
  // A day that the new month does not have becomes its last.
  _birthdayDay = _birthdayDay == 0 ? 0 : FitDay(month, _birthdayDay);
  Refresh();
}

void BirthDayEditWindowControl::DayChange(int day) {
  _birthdayDay = day;
  Refresh();
}

void BirthDayEditWindowControl::OpenMonthWindow() {
  OpenPicker(12, _birthdayMonth, [this](int month) { MonthChange(month); });
}

void BirthDayEditWindowControl::OpenDayWindow() {
  // The day can be picked before the month: month 0 gives a list of 31, and MonthChange shortens
  // the day later if it has to.
  OpenPicker(GetDaysInMonth(_birthdayMonth), _birthdayDay, [this](int day) { DayChange(day); });
}

void BirthDayEditWindowControl::OpenPicker(int count, int selected,
                                           std::function<void(int)> onSelect) {
  if (_picker) return;  // One list at a time, however quickly the buttons are tapped.
  std::vector<std::string> entries;
  for (int value = 1; value <= count; ++value) entries.push_back(std::to_string(value));
  // Rows count from 0 and values from 1, so a selected 7 is row 6 with the label "7". Nothing
  // picked yet (0) is raised to 1 and starts on the first row.
  const int index = std::max(selected, 1) - 1;
  _picker = CreateDialog<PickerController>("Prefabs/Picker");
  _picker->SetData(entries);
  _picker->OnSelectedToggleExclusion(index, std::to_string(index + 1));
  // The callbacks hold this reference of their own, because the member is emptied on dismissal.
  const Ref<PickerController> picker = _picker;
  picker->OnClickSelect.AddListener(this, [picker, onSelect](int picked, const std::string&) {
    // A negative row changes nothing but still closes the list. Row 4 is passed on as the value 5.
    if (picked >= 0) onSelect(picked + 1);
    picker->Close();
  });
  picker->OnDismiss.AddListener(this, [this, picker] {
    picker->Object().Destroy(1);
    // Emptying the member is what lets OpenPicker open the next list; while it is set, taps on
    // both buttons are ignored.
    _picker = {};
  });
  picker->Centering(index);
  picker->Show();
}

void BirthDayEditWindowControl::Refresh() {
  // A value still at 0 leaves its text as it was, so no "0" is written.
  if (_birthdayMonth > 0) _monthText->SetText(std::to_string(_birthdayMonth));
  if (_birthdayDay > 0) _dayText->SetText(std::to_string(_birthdayDay));
  _okButton->SetInteractable(_birthdayMonth > 0 && _birthdayDay > 0);
}

MERIDIAN_COMPONENT(PartnerDitailsControl);

void PartnerDitailsControl::Describe(Schema<PartnerDitailsControl>& schema) {
  using Self = PartnerDitailsControl;
  schema.Inherit<Modal>();
  schema.Field("_partnerImage", &Self::_partnerImage);
  schema.Field("_dicidingDialogText", &Self::_dicidingDialogText);
  schema.Field("_cardClassText", &Self::_cardClassText);
  schema.Field("_charmCountText", &Self::_charmCountText);
  schema.Field("_partnerDitailsText", &Self::_partnerDitailsText);
}

// Both arguments are taken by value because the routine is suspended while the dialog is open, and
// a reference could outlive what it points to.
Routine PartnerDitailsControl::Open(document::Card card, PackageTextureCard package) {
  if (card.CardCode.empty()) co_return;
  const auto details = CreateDialog<PartnerDitailsControl>("Prefabs/PartnerDitails/PartnerDitails");
  details->Init(card, package);
  co_await AwaitButton(details);
  // The dialog can disappear during the wait, so the reference is tested again before it is
  // destroyed.
  if (details) details->Object().Destroy();
}

void PartnerDitailsControl::Init(const document::Card& card, const PackageTextureCard& package) {
  _dicidingDialogText->SetText(card.CardName);
  _cardClassText->SetText("★" + std::to_string(card.Rarity));
  _charmCountText->SetText(Localize("MYPROFILE_ADD_CHARM_COUNT", card.Parameter));
  _partnerDitailsText->SetText(card.GetSituation);
  // The picture is looked up by card code inside the package, so the caller has to have loaded
  // that package beforehand.
  LoadPicture(_partnerImage, package, "/long/" + card.CardCode + ".png");
}

}  // namespace meridian::profile
