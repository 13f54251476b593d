/*
 * Asks for a birth year and month, works out the age and takes a minor's consent, storing the
 * answers with the version they were given for. Show picks the first step from the stored answers.
 * Each handler then copies `_data`, notes the button and passes the copy to OnClickButtonInDialog,
 * which moves on through ShowStep or ends in a callback. SetData has to come before Show, since
 * its date and version decide the age, the step and what is stored.
 */
#include "scenes/notices/minors/minors.h"

#include <chrono>
#include <cstdlib>

#include "foundation/crypto.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/text/format.h"
#include "platform/scene/preferences.h"
#include "platform/text/text.h"
#include "scenes/notices/minors/compliance_language.h"
#include "scenes/notices/minors_prefs.h"
#include "ui/dialogs.h"
#include "ui/pickers/picker_controller.h"

namespace meridian {
namespace minors {

// Leap years are covered: February has 29 days in 2004 and 28 in 2005. `month` must be from 1 to
// 12.
int DaysInMonth(int year, int month) {
  using namespace std::chrono;
  return static_cast<int>(unsigned(
      year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(month)))
          .day()));
}

Date CreateBirthDayDateTime(int year, int month) { return {year, month, DaysInMonth(year, month)}; }

// Subtracts the dates as yyyymmdd numbers, and the division by 10000 drops the unfinished year. On
// the anniversary itself the new year does not count yet: born 20000430, a player is 19 on
// 20200430 and 20 on 20200501. The check for `age > 0` keeps the result from becoming -1.
int AgeCalculation(const Date& birth, const Date& current) {
  int age = std::abs((current.Digits() - birth.Digits()) / 10000);
  if (current.month * 100 + current.day == birth.month * 100 + birth.day && age > 0) --age;
  return age;
}

bool IsMinor(int year, int month, const Date& current) {
  // Comes first because DaysInMonth needs a valid month; unusable values count as a minor.
  if (year < 1 || month < 1 || month > 12) return true;
  return AgeCalculation(CreateBirthDayDateTime(year, month), current) < 20;
}

bool IsFuture(int year, int month, const Date& today) {
  // Compares the month's first day, so the current month is accepted: on 20170515, May gives
  // 20170501 and passes, while June gives 20170601 and is in the future.
  return Date{year, month, 1}.Digits() > today.Digits();
}

}  // namespace minors

namespace MinorsAnswers {
namespace {

// The values with which every stored answer was written: changing them loses the answers.
const Setting kKey{"minors_key", "M3r1d14n-m1n0r5-c0n53nt-k3y-2017"};
const Setting kIv{"minors_iv", "m3r1d14n-1v-2017"};

Preferences& Prefs() { return Service<Preferences>(); }

void SetInt(const char* key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

void SetText(const char* key, const std::string& value) {
  Prefs().SetString(key, value);
  Prefs().Save();
}

// A missing value and one that cannot be read both give -1. std::stoi throws on text that is not a
// number, and the handler below catches that as well.
int ReadEnciphered(const char* key) {
  if (!Prefs().HasKey(key)) return -1;
  try {
    const std::string text =
        Crypt::DecryptUTF8Base64(Prefs().GetString(key), kKey.Get(), kIv.Get());
    return std::stoi(text);
  } catch (const std::exception&) {
    LogWarning("A stored birth value cannot be read; the age is asked again");
    return -1;
  }
}

std::string Enciphered(int value) {
  return Crypt::EncryptUTF8Base64(std::to_string(value), kKey.Get(), kIv.Get());
}

std::string DateText(const minors::Date& date) { return std::to_string(date.Digits()); }

}  // namespace

// A stored version at or above the asked one counts, so raising the asked version brings the
// question back. Nothing stored reads as 0.
bool IsAgeRegist(int version) { return Prefs().GetInt(MinorsPrefs::kAgeVersion, 0) >= version; }
bool IsMinorAgreed(int version) {
  return Prefs().GetInt(MinorsPrefs::kConsentVersion, 0) >= version;
}
int GetBirthYear() { return ReadEnciphered(MinorsPrefs::kBirthYear); }
int GetBirthMonth() { return ReadEnciphered(MinorsPrefs::kBirthMonth); }

// The birth day is not stored, because it follows from the year and month.
void SaveBirthYearAndDay(const MinorDialogData& data) {
  SetInt(MinorsPrefs::kAgeVersion, data.EulaVersion);
  SetText(MinorsPrefs::kBirthYear, Enciphered(data.BirthDateTime.year));
  SetText(MinorsPrefs::kBirthMonth, Enciphered(data.BirthDateTime.month));
  SetText(MinorsPrefs::kAgeDate, DateText(data.CurrentDateTime));
}

// Also called for adults, since IsAgreed requires this record from everyone.
void SaveMinorAgreement(const MinorDialogData& data) {
  SetInt(MinorsPrefs::kConsentVersion, data.EulaVersion);
  SetText(MinorsPrefs::kConsentDate, DateText(data.CurrentDateTime));
}

// Empty when no age was registered, otherwise the digits of the day, such as "20170515".
std::optional<std::string> GetAgeRegistDate() {
  if (!Prefs().HasKey(MinorsPrefs::kAgeDate)) return {};
  return Prefs().GetString(MinorsPrefs::kAgeDate);
}

std::optional<std::string> GetMinorAgreementDate() {
  if (!Prefs().HasKey(MinorsPrefs::kConsentDate)) return {};
  return Prefs().GetString(MinorsPrefs::kConsentDate);
}

}  // namespace MinorsAnswers

using minors::ButtonType;
using minors::DialogType;

MERIDIAN_COMPONENT(MinorsDialogController);

void MinorsDialogController::Describe(Schema<MinorsDialogController>& schema) {
  using Self = MinorsDialogController;
  schema.Inherit<Modal>();
  schema.Field("_ageRegist", &Self::_ageRegist);
  schema.Field("_ageConf", &Self::_ageConf);
  schema.Field("_minorConf", &Self::_minorConf);
  schema.Field("_minorErrorConf", &Self::_minorErrorConf);
  schema.Field("_yearButtonText", &Self::_yearButtonText);
  schema.Field("_monthButtonText", &Self::_monthButtonText);
  schema.Field("_yearMonthTextComponent", &Self::_yearMonthTextComponent);
  schema.Field("_ageTextComponent", &Self::_ageTextComponent);
  schema.Field("_futureError", &Self::_futureError);
  schema.Handler("OnClickYearButton", &Self::OnClickYearButton);
  schema.Handler("OnClickMonthButton", &Self::OnClickMonthButton);
  schema.Handler("OnClickConfButton", &Self::OnClickConfButton);
  schema.Handler("OnClickCancelButton", &Self::OnClickCancelButton);
  schema.Handler("OnClickCloseButton", &Self::OnClickCloseButton);
}

// The age alone is not enough: a minor who declined has registered it but has no consent stored.
bool MinorsDialogController::IsAgreed(int eulaVersion) {
  return MinorsAnswers::IsAgeRegist(eulaVersion) && MinorsAnswers::IsMinorAgreed(eulaVersion);
}

void MinorsDialogController::SetData(int eulaVersion, const minors::Date& current) {
  _eulaVersion = eulaVersion;
  _currentDateTime = current;
}

void MinorsDialogController::Show() {
  // Refresh takes its texts from the manager, so one is created before any step is shown, unless
  // one already exists.
  if (!ComplianceLanguageManager::Instance()) {
    _languageComponent = Instantiate("Prefabs/ComplianceLanguageComponent");
    _languageComponent->SetName("ComplianceLanguageComponent");
    _languageComponent->SetParent(Object());
  }
  // Today stands in for the birth date, so the year and month buttons start at the current month.
  MinorDialogData data{DialogType::AgeRegist, ButtonType::Ok, _currentDateTime, _currentDateTime,
                       _eulaVersion};
  // Neither the dialog nor a callback follows here, so a caller that waits for a callback has to
  // ask IsAgreed first.
  if (IsAgreed(_eulaVersion)) return;
  if (MinorsAnswers::IsAgeRegist(_eulaVersion)) {
    const int year = MinorsAnswers::GetBirthYear();
    const int month = MinorsAnswers::GetBirthMonth();
    // A registered version does not guarantee that the birth values can still be read, so they are
    // checked separately.
    if (year < 1 || month < 1 || month > 12) {
      LogWarning("The stored birth year and month are missing; they are asked again");
    } else {
      data.SetBirthDateTime(year, month);
      // A former minor who declined and has since turned 20 confirms the age again.
      const bool minor = minors::IsMinor(year, month, _currentDateTime);
      ShowStep(minor ? DialogType::MinorConf : DialogType::AgeConf, data);
      return Modal::Show();
    }
  }
  ShowStep(DialogType::AgeRegist, data);
  Modal::Show();
}

// The one place where `_data` changes. It activates exactly one of the four panels and resets the
// selection to the birth date in `data`, so going back from AgeConf keeps the chosen month.
void MinorsDialogController::ShowStep(DialogType type, const MinorDialogData& data) {
  _data = data;
  // `data` still carries the type of the step being left.
  _data.DialogType = type;
  _ageRegist->SetActive(type == DialogType::AgeRegist);
  _ageConf->SetActive(type == DialogType::AgeConf);
  _minorConf->SetActive(type == DialogType::MinorConf);
  _minorErrorConf->SetActive(type == DialogType::MinorConfError);
  _futureError->SetActive(false);
  _year = data.BirthDateTime.year;
  _month = data.BirthDateTime.month;
  Refresh();
}

void MinorsDialogController::Refresh() {
  ComplianceLanguageManager* texts = ComplianceLanguageManager::Instance();
  const auto localize = [texts](std::string_view key) {
    return texts ? texts->LocalizeText(key, true) : std::string(key);
  };
  _yearButtonText->SetText(std::to_string(_year));
  _monthButtonText->SetText(std::to_string(_month));
  // These two texts use the birth date in `_data`, while the buttons above show `_year` and
  // `_month`, which the picker changes first.
  const auto& birth = _data.BirthDateTime;
  _yearMonthTextComponent->SetText(Format(localize("MINOR_DIALOG_06"), birth.year, birth.month));
  _ageTextComponent->SetText(
      Format(localize("MINOR_DIALOG_07"), minors::AgeCalculation(birth, _currentDateTime)));
}

void MinorsDialogController::OnClickYearButton() { ShowPicker(true); }
void MinorsDialogController::OnClickMonthButton() { ShowPicker(false); }

void MinorsDialogController::ShowPicker(bool years) {
  std::vector<std::string> rows;
  if (years) {
    const int first = _currentDateTime.year < 1930 ? 1900 : 1930;
    // Newest first: in 2017 the rows run from 2017 down to 1930.
    for (int year = _currentDateTime.year; year >= first; --year)
      rows.push_back(std::to_string(year));
  } else {
    for (int month = 1; month <= 12; ++month) rows.push_back(std::to_string(month));
  }
  const std::string chosen = std::to_string(years ? _year : _month);
  const auto row = std::ranges::find(rows, chosen);
  // The year 2000 in a list that starts at 2017 is row 17; a value that is not listed starts at
  // row 0.
  const int index = row == rows.end() ? 0 : static_cast<int>(row - rows.begin());
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  picker->SetData(rows);
  picker->OnSelectedToggleExclusion(index, rows[index]);
  picker->OnClickSelect.AddListener(this, [this, picker, years](int, const std::string& text) {
    // Only the selection changes here; `_data` gets it when the step is confirmed.
    if (!text.empty()) (years ? _year : _month) = std::stoi(text);
    // The error was about the former choice, and the new one is checked at the next confirmation.
    _futureError->SetActive(false);
    _yearButtonText->SetText(std::to_string(_year));
    _monthButtonText->SetText(std::to_string(_month));
    picker->Close();
  });
  // Each tap on the year or month button creates a new picker, so a dismissed one is destroyed,
  // not kept.
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  if (years) picker->Centering(index);
  picker->Show();
}

void MinorsDialogController::OnClickConfButton() {
  MinorDialogData data = _data;
  data.ButtonType = ButtonType::Ok;
  switch (_data.DialogType) {
    case DialogType::AgeRegist:
      // Checked before the choice enters `data`, so a month in the future never reaches the age
      // calculation from here.
      if (minors::IsFuture(_year, _month, _currentDateTime)) {
        _futureError->SetActive(true);
        return;
      }
      data.SetBirthDateTime(_year, _month);
      break;
    // A minor comes through here twice, at AgeConf and again at MinorConf; the second time writes
    // the same birth values.
    case DialogType::AgeConf:
    case DialogType::MinorConf:
      // The age is registered here, before the minor's check.
      MinorsAnswers::SaveBirthYearAndDay(data);
      break;
    case DialogType::MinorConfError:
      return;
  }
  OnClickButtonInDialog(data);
}

void MinorsDialogController::OnClickCancelButton() {
  MinorDialogData data = _data;
  data.ButtonType = ButtonType::Cancel;
  // The unconfirmed choice goes along, so OnDeclineCallback receives what was selected.
  if (data.DialogType == DialogType::AgeRegist) data.SetBirthDateTime(_year, _month);
  OnClickButtonInDialog(data);
}

void MinorsDialogController::OnClickCloseButton() {
  MinorDialogData data = _data;
  // The type is set whatever step is open, so closing always takes the declining branch.
  data.DialogType = DialogType::MinorConfError;
  data.ButtonType = ButtonType::Close;
  OnClickButtonInDialog(data);
}

// Born in April 2000, a player is 17 on 20170515: Ok leads from AgeRegist to AgeConf and then to
// MinorConf, Cancel there to MinorConfError, and Close to OnDeclineCallback. No branch closes the
// dialog, which is left to the callbacks.
void MinorsDialogController::OnClickButtonInDialog(const MinorDialogData& data) {
  const auto agree = [&] {
    // Stored before the callback runs, so IsAgreed can already be true inside it.
    MinorsAnswers::SaveMinorAgreement(data);
    if (OnAgreeCallback) OnAgreeCallback(data);
  };
  switch (data.DialogType) {
    case DialogType::AgeRegist:
      if (data.ButtonType == ButtonType::Ok) return ShowStep(DialogType::AgeConf, data);
      if (data.ButtonType == ButtonType::Cancel && OnDeclineCallback) OnDeclineCallback(data);
      return;
    case DialogType::AgeConf:
      if (data.ButtonType == ButtonType::Cancel) return ShowStep(DialogType::AgeRegist, data);
      if (data.ButtonType != ButtonType::Ok) return;
      // The age is checked only after its confirmation; a player of 20 or more skips the consent
      // and agrees at once.
      if (minors::IsMinor(data.BirthDateTime.year, data.BirthDateTime.month, _currentDateTime)) {
        return ShowStep(DialogType::MinorConf, data);
      }
      return agree();
    case DialogType::MinorConf:
      if (data.ButtonType == ButtonType::Ok) return agree();
      if (data.ButtonType == ButtonType::Cancel) ShowStep(DialogType::MinorConfError, data);
      return;
    case DialogType::MinorConfError:
      if (data.ButtonType == ButtonType::Close && OnDeclineCallback) OnDeclineCallback(data);
      return;
  }
}

}  // namespace meridian
