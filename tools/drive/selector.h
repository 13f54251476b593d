#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace meridian::drive {

/// Before a text, it names the web views whose page shows that text.
inline constexpr std::string_view kPagePrefix = "page:";

/// The shown objects that a selector such as "List/Row[2]/text:BUY" names (docs/journeys.md), in
/// hierarchy order.
std::vector<Ref<GameObject>> Select(const std::string& selector);

/// Active, and neither faded out, scaled to nothing nor on a canvas that is switched off. Its
/// ancestors are not looked at.
bool IsShown(const GameObject& object);

/// `root`, if it is shown, and its shown descendants; with no `root`, those of all scenes.
std::vector<Ref<GameObject>> ListShown(const Ref<GameObject>& root = {});

/// What the object's own label says, without tags; empty when it has none.
std::string GetLabel(const GameObject& object);

/// `*` in `pattern` stands for any text.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace meridian::drive
