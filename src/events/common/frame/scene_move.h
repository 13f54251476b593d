#pragma once

#include "events/common/kit.h"
#include "events/common/models/event_record.h"
#include "platform/scene/callback.h"

/// The moves that every kind of event makes alike.
namespace meridian::events::SceneMove {

/// The event's set sale.
void MoveToCombinedsaleScene(const EventRecord& mst);
/// The event's help page in the web view, out of the history, with its music; its back button
/// runs `onBack`.
void MoveToHelp(const Kit& kit, const EventRecord& mst, Callback<> onBack);
/// A page in the web view under the title `title` (its text when it is a key), out of the history,
/// with the music that the master names for `bgmScene`; its back button runs `onBack`.
void MoveToWebView(std::string_view title, std::string url, std::string bgmScene,
                   const EventRecord& mst, Callback<> onBack);
/// The help page's music; nothing when the master has none.
void PlayBgm(const Kit& kit, const EventRecord& mst);
/// The music that the master names for `bgmScene`, looped; nothing when it names none.
void PlayBgm(std::string_view bgmScene, const EventRecord& mst);
/// The help page's address under the site's `siteUrl`.
std::string HelpUrl(const Kit& kit, std::string_view siteUrl, const EventRecord& mst);

}  // namespace meridian::events::SceneMove
