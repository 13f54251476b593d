#pragma once

#include "scenes/itembox/partner/partner_chara.h"
#include "ui/views/data_view.h"

namespace meridian::partner {

/// All the keepers at a glance. A tap on one opens his detail.
class CharaGridViewController : public DataGridView<CharaPtr> {};

}  // namespace meridian::partner
