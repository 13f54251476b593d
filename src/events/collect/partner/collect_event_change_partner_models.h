#pragma once

#include <string>
#include <vector>

#include "events/collect/collect_mst.h"
#include "events/collect/user_collect_event.h"

namespace meridian::collect_event {

/// One route of the partner choice, as the player stands on it.
struct ChangePartnerRoute {
  std::string TouchRouteCd;
  bool ClearFlg = false;
  /// Empty for a route that the master lacks.
  std::string RouteName;
  bool SelectFlg = false;
  /// The stage the player stands at.
  int NowStageNo = 0;
};

/// A stage of a route's detail: lit once cleared, with an arrow to the next.
struct ChangePartnerStageRow {
  int Number = 0;
  bool IsActive = false;
  bool IsLast = false;
};

/// The routes of the status, in its order; those without a code are left out.
std::vector<ChangePartnerRoute> MakeChangePartnerRoutes(const CollectEvent& mst,
                                                        const UserStatus& status);
/// The stage the player stands at is not lit; every stage of a cleared route is.
std::vector<ChangePartnerStageRow> MakeStageRows(const Route& route,
                                                 const ChangePartnerRoute& model);
/// The items gained and not yet spent.
int64_t ItemsLeft(const UserStatus& status);
/// True also with no routes at all.
bool AreAllRoutesCleared(const UserStatus& status);
/// The partner choice's guide shows only before the first choice of all.
bool IsFirstChoice(const UserStatus& status);

}  // namespace meridian::collect_event
