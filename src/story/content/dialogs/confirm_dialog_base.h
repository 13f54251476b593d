#pragma once

#include <string>

#include "foundation/easing.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "story/content/chapters/story_chapter.h"
#include "story/content/dialogs/confirm_dialog_result.h"

namespace meridian {
class CanvasGroup;
class Text;
}  // namespace meridian

namespace meridian::story {

class LetterInfo;
class LovePointGauge;

using ConfirmDialogEvent = Event<ConfirmDialogResult>;

/// Base of the dialogs that come before a reading. It reports each press through `OnClick` and
/// stays until it is told to `Close`.
class ConfirmDialogBase : public Component {
 public:
  /// What is to be read, and what there is to pay with.
  struct Subject {
    int chapterNo = 0;
    int sceneNo = 0;
    std::string routeType;
    chapters::Cost cost;
    Holdings holdings;
  };

  static constexpr float FadeSeconds = 0.1f;

  static void Describe(Schema<ConfirmDialogBase>& schema);

  void Open(const Subject& subject, const Option<DialogLetterInfo>& letterInfo,
            const Option<std::string>& decidingRoute);
  /// Fades out and destroys the dialog.
  void Close();

  void OnOkButtonClicked() { OnClick.Invoke(GetResultForOk()); }
  void OnCancelButtonClicked() { OnClick.Invoke(GetResultForCancel()); }
  void OnKilnAdsButtonClicked() { OnClick.Invoke(ConfirmDialogResult::FinishedKilnAds); }

  ConfirmDialogEvent OnClick;

 protected:
  virtual void OnOpen(const Subject& subject) = 0;
  virtual ConfirmDialogResult GetResultForOk() const = 0;
  virtual ConfirmDialogResult GetResultForCancel() const { return ConfirmDialogResult::Cancel; }

  Ref<Text> _ticketQt;
  Ref<Text> _pointQt;
  Ref<Text> _keyQt;
  Ref<Text> Message;
  Ref<Text> CostUsage;
  Ref<Text> ButtonText;

 private:
  enum class Status { Opening, Select, Closing };

  void Update() override;
  void StartFade(Status status);
  void ShowLetterOffer(const Option<DialogLetterInfo>& info);
  void ShowRouteWarning(const Option<std::string>& route);

  Ref<CanvasGroup> _group;
  Ref<LetterInfo> _letterInfo;
  Ref<LovePointGauge> _lovePointGauge;
  Ref<Text> RouteWarningText;
  Ref<GameObject> BarPos;
  Status _status = Status::Select;
  DurationFunction _duration;
};

}  // namespace meridian::story
