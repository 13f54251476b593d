#pragma once

#include <string>

#include "platform/scene/game_object.h"

namespace meridian::drive {

/// One indented line for each shown object that has a name of its own, a label or a control: what
/// it says, whether it can be tapped, and its box in canvas units from the screen's top left.
/// With no `root` it covers all scenes.
std::string DescribeTree(const Ref<GameObject>& root = {});

}  // namespace meridian::drive
