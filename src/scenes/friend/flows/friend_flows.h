#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/option.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "scenes/friend/common/friend_models.h"

namespace meridian {

class Component;
class FriendActionModal;
class ThumbnailLoader;
struct FriendCircle;

// The flows of a friend row: each asks, sends one request, and shows its completion in the same
// dialog. They take their action, codes and texts as keys, so the hub and an event share them.

/// The status look-up of the search by code.
struct SearchKeys {
  std::string action;
  JsonObject extra;
  std::vector<std::string> codes;
};

struct GreetKeys {
  std::string action;
  std::vector<std::string> codes;
};

struct WithdrawKeys {
  std::string action;
  /// Names the player by "friend_search_code" at the top, rather than in a "friend_list".
  bool flat = false;
  JsonObject extra;
  /// Refusals that count as done: the application is gone all the same.
  std::vector<std::string> doneCodes;
  /// Refusals that say it no longer stands: a notice, and the row goes.
  std::vector<std::string> goneCodes;
  std::string askKey;
  std::string finishKey;
};

struct RefuseKeys {
  std::string action;
  /// Each counts as refused.
  std::vector<std::string> codes;
  std::string askKey;
  std::string finishKey;
};

struct ApproveKeys {
  std::string action;
  JsonObject extra;
  std::vector<std::string> codes;
  std::string finishOneKey;
  std::string askAllKey;
  std::string finishAllKey;
};

struct ApplyKeys {
  std::string action;
  /// One player named at the top with her message, rather than a "friend_list".
  bool flat = false;
  std::vector<std::string> codes;
  std::string finishKey;
};

struct FriendFlowKeys {
  SearchKeys search;
  GreetKeys greet;
  WithdrawKeys withdraw;
  RefuseKeys refuse;
  ApproveKeys approve;
  ApplyKeys apply;
};

/// What a flow needs of the screen that runs it; the screen outlives its flows.
struct FriendFlowContext {
  Component* host = nullptr;
  Template dialog;
  const FriendCircle* circle = nullptr;
  const FriendMasters* masters = nullptr;
  Ref<ThumbnailLoader> loader;

  /// A dialog showing `player`, or nobody for an empty one.
  Ref<FriendActionModal> MakeDialog(const FriendPtr& player) const;
  /// One action with the circle's parameters and handlers (see `SendFriendAction`).
  Task<Option<JsonObject>> Send(std::string action, JsonObject params,
                                std::vector<std::string> codes, std::string* refused) const;
};

/// {"friend_list": [{"friend_search_code"}...]}.
JsonObject TargetsParam(const std::vector<FriendPtr>& targets);

/// Greets one friend, or every one not greeted today (`isSummary`).
Routine RunGreet(FriendFlowContext context, GreetKeys keys, std::vector<FriendPtr> targets,
                 bool isSummary);
/// Withdraws an application; `removed` runs once it is gone.
Routine RunWithdraw(FriendFlowContext context, WithdrawKeys keys, FriendPtr target,
                    std::function<void()> removed);
/// Turns an application down; `removed` runs once it is gone.
Routine RunRefuse(FriendFlowContext context, RefuseKeys keys, FriendPtr target,
                  std::function<void()> removed);
/// Accepts one application, or those marked after a question (`asked`), in one request;
/// `accepted` runs as the server has taken them.
Routine RunApprove(FriendFlowContext context, ApproveKeys keys, std::vector<FriendPtr> targets,
                   bool asked, std::function<void()> accepted);
/// An application with its message; true once it was sent and its completion closed. `applied`
/// runs as soon as the server has taken it.
Task<bool> RunApply(FriendFlowContext context, ApplyKeys keys, Ref<FriendActionModal> dialog,
                    FriendPtr target, std::function<void()> applied = {});
/// Takes a player off the blacklist; `removed` runs once she is off.
Routine RunBlacklistRelease(FriendFlowContext context, FriendPtr target,
                            std::function<void()> removed);
/// A message to a friend: the write step, the confirm step, one send and the gold it brought. A
/// refusal for its words comes back to the write step with the text kept.
Routine RunFriendMessage(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                         FriendPtr target);

/// The title and message of a refused application or message.
std::pair<std::string, std::string> FriendApplyErrorTexts(const std::string& status);

/// The hub's circle of friends.
const FriendCircle& HubFriendCircle();

}  // namespace meridian
