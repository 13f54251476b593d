#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/game_formats.h"
#include "net/recoverable_error.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "scenes/shop/purchase/purchase_offer.h"

namespace meridian {
class PackageDataRequest;
}

// Using held items: the count dialog with its previews, "item/use", and the finish dialog. The
// item box and the parameter shop use items the same way.
namespace meridian::shop {

struct ItemUsePlan {
  Template useDialog;
  Template finishDialog;
  std::string itemCd;
  std::string name;
  std::string description;
  int64_t held = 0;
  /// The most that the picker offers; below 2 the count stays 1.
  int64_t choices = 1;
  /// Status fields by the names of `UserStatus::GetValue`.
  std::vector<std::string> targets;
  int64_t effect = 0;
  UserStatus status;
  /// How the rows of both dialogs write their numbers: plain digits, as the change
  /// viewer writes whole numbers.
  formats::Digits changeDigits = formats::Digits::Plain;
  /// Where the thumbnail is read; none shows no picture.
  const PackageDataRequest* package = nullptr;
  std::string picture;
  /// The finish dialog's second button; empty for none.
  std::string wayOutKey;
  /// Refusals with a handler of their own, such as the event's "3001".
  ErrorHandlers handlers;
  /// The finish message: "{0}" the name and "{1}" the count; or, with `namedFinish`, a text
  /// taken as it stands with "%ItemName%" and "%ItemCount%" in their place.
  std::string finishMessageKey = "MESSAGE_FINISH_USE_ITEM";
  bool namedFinish = false;
  /// The count button's text: the key's text followed by the count; the dialog's own when empty.
  std::string countLabelKey;
};

struct ItemUseResult {
  enum class Outcome {
    /// The dialog was closed without a use.
    Cancelled,
    /// The finish dialog was shown and closed.
    Used,
    /// The server refused the use with its limit.
    Limited,
    /// Any other failure, left to the common notice.
    Failed,
  };

  Outcome outcome = Outcome::Cancelled;
  int count = 0;
  /// After a use: the plan's status with the values of the reply.
  UserStatus status;
  /// The finish dialog's button; 1 is the way out.
  int finishButton = 0;
};

/// The rows of the finish dialog: each field as it was and as it is.
std::vector<ValueChange> ChangedFields(const std::vector<std::string>& fields,
                                       const UserStatus& before, const UserStatus& after);

/// The values that "item/use" answers with, in place of those of `status`.
UserStatus UpdateUserStatusByItemUse(UserStatus status, const JsonObject& itemUse);

/// Input is off from the request until its reply has been handled. A refusal with the use limit
/// is the caller's to tell: it reloads first.
Task<ItemUseResult> RunItemUse(Owner owner, ItemUsePlan plan);
/// Tells that the item can no longer be used so, and waits for its button.
Routine ShowItemUseLimit();

}  // namespace meridian::shop
