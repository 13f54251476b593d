#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/text/date_time.h"
#include "platform/scene/templates/schema.h"
#include "ui/modal.h"

// The age registration before gems are bought, and the consent of a player under 20.
namespace meridian {

class Text;

namespace minors {

/// The consent text's version that the gem shop asks for.
constexpr int kMinorEulaVersion = 2017051513;

enum class DialogType { AgeRegist = 0, AgeConf = 1, MinorConf = 2, MinorConfError = 3 };
enum class ButtonType { Ok = 0, Cancel = 1, Close = 2 };

/// A calendar day, without a time of day.
struct Date {
  int year = 1;
  int month = 1;
  int day = 1;

  static Date From(const DateTime& time) { return {time.Year(), time.Month(), time.Day()}; }
  int Digits() const { return year * 10000 + month * 100 + day; }
  bool operator==(const Date&) const = default;
};

/// The last day of that month: a player is a year older on the day after its anniversary.
Date CreateBirthDayDateTime(int year, int month);
int AgeCalculation(const Date& birth, const Date& current);
/// Also for a year or month below 1, as a stored value that is missing reads.
bool IsMinor(int year, int month, const Date& current);
/// The first day of that month lies after `today`.
bool IsFuture(int year, int month, const Date& today);
int DaysInMonth(int year, int month);

}  // namespace minors

struct MinorDialogData {
  minors::DialogType DialogType = minors::DialogType::AgeRegist;
  minors::ButtonType ButtonType = minors::ButtonType::Ok;
  minors::Date CurrentDateTime;
  minors::Date BirthDateTime;
  int EulaVersion = 0;

  void SetBirthDateTime(int year, int month) {
    BirthDateTime = minors::CreateBirthDayDateTime(year, month);
  }
};

/// The stored answers, the birth year and month enciphered with the settings "minors_key" and
/// "minors_iv".
namespace MinorsAnswers {

bool IsAgeRegist(int version);
bool IsMinorAgreed(int version);
/// -1 when missing or unreadable.
int GetBirthYear();
int GetBirthMonth();
void SaveBirthYearAndDay(const MinorDialogData& data);
void SaveMinorAgreement(const MinorDialogData& data);
std::optional<std::string> GetAgeRegistDate();
std::optional<std::string> GetMinorAgreementDate();

}  // namespace MinorsAnswers

/// The dialog of four steps: the birth year and month, their confirmation with the age, the
/// minor's consent, and what declining it means.
class MinorsDialogController : public Modal {
 public:
  static void Describe(Schema<MinorsDialogController>& schema);

  static bool IsAgreed(int eulaVersion);

  void SetData(int eulaVersion, const minors::Date& current);
  /// Shows the step that the stored answers call for; nothing for a player already agreed.
  void Show() override;

  std::function<void(const MinorDialogData&)> OnAgreeCallback;
  std::function<void(const MinorDialogData&)> OnDeclineCallback;

  // The buttons of the steps.
  void OnClickYearButton();
  void OnClickMonthButton();
  void OnClickConfButton();
  void OnClickCancelButton();
  void OnClickCloseButton();

 private:
  void ShowStep(minors::DialogType type, const MinorDialogData& data);
  void OnClickButtonInDialog(const MinorDialogData& data);
  void ShowPicker(bool years);
  void Refresh();

  int _eulaVersion = -1;
  minors::Date _currentDateTime;
  MinorDialogData _data;
  int _year = 0;
  int _month = 0;
  Ref<GameObject> _languageComponent;

  Ref<GameObject> _ageRegist;
  Ref<GameObject> _ageConf;
  Ref<GameObject> _minorConf;
  Ref<GameObject> _minorErrorConf;
  Ref<Text> _yearButtonText;
  Ref<Text> _monthButtonText;
  Ref<Text> _yearMonthTextComponent;
  Ref<Text> _ageTextComponent;
  Ref<GameObject> _futureError;
};

}  // namespace meridian
