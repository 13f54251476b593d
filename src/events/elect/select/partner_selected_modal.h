#pragma once

#include <optional>
#include <string>

#include "events/collect/partner/collect_event_change_partner_views.h"
#include "events/elect/elect_mst.h"
#include "resources/package_data_request.h"

namespace meridian {

/// The keeper whom the elect event's my page shows from now on, greeting her, and how her votes
/// count. It is the collect event's dialog with the elect event's words.
class ElectEventChangePartnerSelectedModal
    : public collect_event::CollectEventChangePartnerSelectedModal {
 public:
  static void Describe(Schema<ElectEventChangePartnerSelectedModal>& schema);

  /// Sets the texts, then reads the card of `voteCharaCd` from `package`. Without a
  /// code the dialog has no picture and is lower.
  Routine Init(const std::string& routeName, std::optional<std::string> voteCharaCd,
               const PackageDataRequest& package, ElectMst::EventPtr mst,
               events::TouchSelect touchSelect, Callback<> close);

 private:
  Ref<Text> _attentionText;
};

/// The greeting of the vote keeper `voteCharaCd`, who now stands on the my page, made from
/// `dialog` and shown; `close` runs when she dismisses it. The event's voices must be registered.
Routine ShowPartnerSelected(const Template& dialog, std::string voteCharaCd,
                            PackageDataRequest package, ElectMst::EventPtr mst,
                            events::TouchSelect touchSelect, Callback<> close);

}  // namespace meridian
