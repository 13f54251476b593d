/*
 * Opens sample views and dialogs from scene handlers and writes the answers to one text. The month
 * picker is built anew for each opening, while the character picker is created once and kept.
 * _month and _chara carry the last choices into the next opening.
 */
#include "foundation/engine/game_object_extension.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/chara_picker_controller.h"
#include "ui/pickers/picker_controller.h"

namespace meridian {
namespace {

/// The switchboard of "UISampleScene": one sample view at a time, and the shared dialogs.
class SampleGallery : public Component {
 public:
  static void Describe(Schema<SampleGallery>& schema) {
    schema.Field("_views", &SampleGallery::_views);
    schema.Field("_answer", &SampleGallery::_answer);
    schema.Handler("ShowView", &SampleGallery::ShowView);
    schema.Handler("OpenPicker", &SampleGallery::OpenPicker);
    schema.Handler("OpenCharaPicker", &SampleGallery::OpenCharaPicker);
    schema.Handler("OpenQuestion", &SampleGallery::OpenQuestion);
  }

 private:
  void ShowView(int index) { ShowOnly(_views, index); }

  void OpenPicker() {
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month) months.push_back(Localize("UI_SAMPLE_MONTH", month));
    const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
    picker->SetData(months);
    // The rows must be there already, because the picker looks up the text of the marked row in
    // them.
    picker->OnSelectedToggleExclusion(_month);
    picker->OnClickSelect.AddListener(this, [this](int index, const std::string& text) {
      _month = index;
      _answer->SetText(text);
    });
    // Each opening makes a new picker, so each one destroys its own object after it is dismissed.
    picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
    picker->Centering(_month);
    picker->Show();
  }

  void OpenCharaPicker() {
    // Creating the dialog only once keeps its loaded thumbnails and adds the listener a single
    // time; adding it at each opening would repeat the answer.
    if (!_charaPicker) {
      _charaPicker = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
      _charaPicker->OnClickSelect.AddListener(this, [this](const std::string& code) {
        _chara = code;
        _answer->SetText(code);
      });
    }
    // "0" has to be listed, or the initial choice of all would be refused. 5 and 9 are left out
    // and so appear disabled, and "1001" enables the common entry that the last argument adds.
    _charaPicker->Show(this, {"0", "1", "2", "3", "4", "6", "7", "8", "10", "11", "12", "1001"},
                       _chara, true);
  }

  void OpenQuestion() { StartRoutine(Ask()); }

  Routine Ask() {
    const bool agreed =
        co_await Confirm(Localize("UI_SAMPLE_DIALOG"), Localize("UI_SAMPLE_QUESTION"));
    _answer->SetKey(agreed ? "YES" : "NO");
    // The message follows only a yes; after a no the routine ends with the answer text.
    if (agreed) co_await ShowMessage(Localize("UI_SAMPLE_DIALOG"), Localize("UI_SAMPLE_MESSAGE"));
  }

  std::vector<Ref<GameObject>> _views;
  Ref<Text> _answer;
  Ref<CharaPickerController> _charaPicker;
  // A row index counted from 0, so 5 marks the sixth month.
  int _month = 5;
  std::string _chara = "0";
};

MERIDIAN_COMPONENT(SampleGallery);

}  // namespace
}  // namespace meridian
