/*
 * Runs one use of a held item from the count dialog through the "item/use" request to the finish
 * dialog. RunItemUse works from the plan alone and reports how it ended in its result; the other
 * functions prepare what the dialogs show and merge the reply into the status. The plan's status
 * stays unchanged throughout, because the previews and the finish dialog's rows both start from
 * it.
 */
#include "scenes/shop/purchase/item_use.h"

#include <memory>
#include "core/ui_manager/ui_manager.h"

#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "net/statuses.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "ui/dialogs.h"
#include "ui/language/language_manager.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::shop {
namespace {

constexpr int kUse = 1;

// Shared between the refusal handler and the coroutine, so that the handler can tell why no reply
// came.
struct Refused {
  bool limited = false;
};

}  // namespace

std::vector<ValueChange> ChangedFields(const std::vector<std::string>& fields,
                                       const UserStatus& before, const UserStatus& after) {
  std::vector<ValueChange> rows;
  for (const std::string& field : fields) {
    rows.push_back({GetStatusName(field), before.GetValue(field), after.GetValue(field)});
  }
  return rows;
}

// Works on its own copy: fields that are not set here keep the values from before the use, and the
// caller's status stays as it was.
UserStatus UpdateUserStatusByItemUse(UserStatus status, const JsonObject& itemUse) {
  status.staminaPoint = itemUse.GetAsLong("stamina_point");
  status.lovePA = itemUse.GetAsLong("love_p_a");
  status.lovePB = itemUse.GetAsLong("love_p_b");
  status.roomAvatarMax = itemUse.GetAsLong("clothes_max");
  status.minigamePoint = itemUse.GetAsLong("minigame_point");
  status.scenarioEventParameter = itemUse.GetAsLong("scenario_event_parameter");
  return status;
}

namespace {

std::string FinishMessage(const ItemUsePlan& plan, int64_t count) {
  if (!plan.namedFinish) return Localize(plan.finishMessageKey, plan.name, count);
  // The text is fetched without arguments because its placeholders are names, which the
  // replacements below fill in.
  const std::string text = LanguageManager::Instance().LocalizeText(plan.finishMessageKey, false);
  return ReplaceAll(ReplaceAll(text, "%ItemName%", plan.name), "%ItemCount%",
                    std::to_string(count));
}

}  // namespace

Task<ItemUseResult> RunItemUse(Owner owner, ItemUsePlan plan) {
  ItemUseResult result;
  const auto dialog = CreateDialog<PurchaseDialogController>(plan.useDialog);
  if (!plan.countLabelKey.empty()) dialog->SetCountLabel(plan.countLabelKey);
  // The preview holds copies of the targets, status and effect, so each count is worked out from
  // the status before the use and not from the last preview.
  dialog->InitUse(
      plan.name, plan.description, plan.held, plan.choices,
      [targets = plan.targets, status = plan.status, effect = plan.effect](int count) {
        return RaiseFields(targets, status, effect, count);
      },
      plan.changeDigits);
  if (plan.package) LoadPicture(dialog->GetThumbnail(), *plan.package, plan.picture);
  const int button = co_await AwaitButton(dialog);
  // The dialog may be gone after the wait, and the count then falls back to 1. It has to be read
  // before Destroy, and it is set even when the use is cancelled.
  result.count = dialog ? dialog->PurchaseNum : 1;
  if (dialog) dialog->Object().Destroy();
  if (button != kUse) co_return result;

  const auto refused = std::make_shared<Refused>();
  const OnRecoverbleError noteLimit(Owner::App(), [refused](const WWWRecoverbleError& error) {
    LogInfo("item/use refused: {}", error.Message);
    refused->limited = true;
  });
  ErrorHandlers handlers = plan.handlers;
  // Replaces any handler that the plan brought for this one status; the plan's other handlers stay
  // in force.
  handlers.insert_or_assign(Statuses::ExpiredItemError, noteLimit);
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(
      owner, {{"item/use", {{"item_cd", plan.itemCd}, {"item_count", result.count}}}},
      std::move(handlers));
  UIManager::Instance().InputOK();
  // Without a reply no finish dialog is shown and the result's status is not filled in. The flag
  // separates the use limit, which the caller tells, from other failures.
  if (!reply) {
    result.outcome =
        refused->limited ? ItemUseResult::Outcome::Limited : ItemUseResult::Outcome::Failed;
    co_return result;
  }

  result.outcome = ItemUseResult::Outcome::Used;
  result.status = UpdateUserStatusByItemUse(plan.status, reply->GetObject("item/use"));
  const auto finish = CreateDialog<PurchaseFinishDialogController>(plan.finishDialog);
  // The rows compare the plan's status with the merged one, so they show the values the server
  // answered with and not the preview's estimate.
  finish->Init(FinishMessage(plan, result.count),
               ChangedFields(plan.targets, plan.status, result.status), plan.wayOutKey,
               plan.changeDigits);
  result.finishButton = co_await AwaitButton(finish);
  if (finish) finish->Object().Destroy();
  co_return result;
}

Routine ShowItemUseLimit() {
  const auto dialog = CreateDialog<Modal>("Prefabs/Shop/ItemUseLimitError");
  co_await AwaitButton(dialog);
  // The wait can outlast the dialog, so it is destroyed only if it still exists.
  if (dialog) dialog->Object().Destroy();
}

}  // namespace meridian::shop
