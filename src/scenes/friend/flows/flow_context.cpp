/*
 * Gives the flows a dialog bound to a player or to nobody, and a request that carries what the
 * circle adds. The circle may be null, and each of its callbacks used here may be empty; the
 * request then goes out with the caller's parameters alone.
 */
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/dialogs.h"

namespace meridian {

Ref<FriendActionModal> FriendFlowContext::MakeDialog(const FriendPtr& player) const {
  const auto made = CreateDialog<FriendActionModal>(dialog);
  if (player) {
    // `masters` is dereferenced here, so it must be set whenever a player is passed.
    made->Bind(player, *masters, loader,
               circle && circle->detail ? circle->detail(*player) : std::string());
  } else {
    made->BindNobody();
  }
  return made;
}

Task<Option<JsonObject>> FriendFlowContext::Send(std::string action, JsonObject params,
                                                 std::vector<std::string> codes,
                                                 std::string* refused) const {
  if (circle && circle->commonParams) {
    for (const auto& [key, value] : circle->commonParams()) params.Set(key, value);
  }
  ErrorHandlers common =
      circle && circle->commonHandlers ? circle->commonHandlers() : ErrorHandlers{};
  // `refused` is handed on as a pointer, so the caller must keep the string alive until the task
  // ends.
  return SendFriendAction(host, std::move(action), std::move(params), std::move(codes), refused,
                          std::move(common));
}

JsonObject TargetsParam(const std::vector<FriendPtr>& targets) {
  JsonArray list;
  for (const FriendPtr& target : targets) {
    list.push_back(JsonObject{{"friend_search_code", target->friend_search_code}});
  }
  // No targets still give the key, with an empty array.
  return {{"friend_list", list}};
}

}  // namespace meridian
