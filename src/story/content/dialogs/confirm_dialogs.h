/*
 * Declares one component type for each kind of confirm dialog. `ConfirmDialog` holds the shared
 * behaviour and a kind fixed at construction, and `ConfirmDialogOf` supplies that kind as a
 * template argument, so the named dialogs are mostly plain aliases. Callers open them through the
 * base's `Open`, which comes back into the private overrides here.
 */
#pragma once

#include "story/content/dialogs/confirm_dialog_base.h"

namespace meridian::models {
struct Mission;
}

// The twelve play-confirm dialogs, which differ only by their row of one table.
namespace meridian::story {

class DialogPlayByAds;
class DialogProgressionGauge;

// Used as the lookup key into the table of dialogs, so an enumerator added here needs a row there
// before a dialog of that kind is opened.
enum class ConfirmDialogKind {
  Play,
  PlayByTicketItem,
  PlayByPoint,
  ByPurchasing,
  PlayByKey,
  PlayByPointPov,
  ByPurchasingPov,
  Mission,
  Resume,
  ResumePremium,
  PlayPremium,
  ReplayPov,
};

class ConfirmDialog : public ConfirmDialogBase {
 public:
  static void Describe(Schema<ConfirmDialog>& schema);
  // Serves the derived dialogs, which add no fields of their own. For `ConfirmDialog` itself the
  // non-template overload above is the better match, so it does not end up inheriting from itself.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<ConfirmDialog>();
  }

 protected:
  // Protected, so a dialog is created only through a derived type that settles its kind.
  explicit ConfirmDialog(ConfirmDialogKind kind) : _kind(kind) {}

 private:
  void OnOpen(const Subject& subject) override;
  ConfirmDialogResult GetResultForOk() const override;
  ConfirmDialogResult GetResultForCancel() const override;
  void MarkAmounts(const Holdings& holdings);

  ConfirmDialogKind _kind;
  // Each is filled in the dialogs whose template has it.
  Ref<Text> _secondButtonText;
  Ref<Text> _chapterNo;
  Ref<DialogProgressionGauge> _gauge;
  Ref<DialogPlayByAds> _ads;
};

// Makes every kind a distinct type that can be constructed without arguments.
template <ConfirmDialogKind kKind>
class ConfirmDialogOf : public ConfirmDialog {
 public:
  ConfirmDialogOf() : ConfirmDialog(kKind) {}
};

using DialogPlay = ConfirmDialogOf<ConfirmDialogKind::Play>;
using DialogPlayByTicketItem = ConfirmDialogOf<ConfirmDialogKind::PlayByTicketItem>;
using DialogPlayByPoint = ConfirmDialogOf<ConfirmDialogKind::PlayByPoint>;
using DialogByPurchasing = ConfirmDialogOf<ConfirmDialogKind::ByPurchasing>;
using DialogPlayByKey = ConfirmDialogOf<ConfirmDialogKind::PlayByKey>;
using DialogPlayByPointPov = ConfirmDialogOf<ConfirmDialogKind::PlayByPointPov>;
using DialogByPurchasingPov = ConfirmDialogOf<ConfirmDialogKind::ByPurchasingPov>;
using DialogResume = ConfirmDialogOf<ConfirmDialogKind::Resume>;
using DialogResumePremium = ConfirmDialogOf<ConfirmDialogKind::ResumePremium>;
using DialogPlayPremium = ConfirmDialogOf<ConfirmDialogKind::PlayPremium>;
using DialogReplayPov = ConfirmDialogOf<ConfirmDialogKind::ReplayPov>;

// A class rather than an alias because its message depends on a mission, which `Subject` does not
// carry.
class DialogMission : public ConfirmDialogOf<ConfirmDialogKind::Mission> {
 public:
  void SetMissionName(const models::Mission& mission);
};

}  // namespace meridian::story
