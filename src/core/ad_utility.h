#pragma once

#include <string>
#include <string_view>

// Reports milestones to the attribution service. No failure of it reaches the game.
namespace meridian::AdUtility {

/// Starts the service and reports the launch; every pass through the title does it again.
void Initialize();
/// An empty token sends nothing.
void Track(std::string_view eventToken);
void TrackSale(double localizedPrice, std::string isoCurrencyCode);

inline void TrackLaunch() { Track("wn4tbe"); }
inline void TrackStartDownload() { Track("yb2wk8"); }
inline void TrackFinishDownload() { Track("tq9hn4"); }
inline void TrackEndTutorial() { Track("pk7fv2"); }
inline void TrackDailyGacha() { Track("uf6sp1"); }
inline void TrackTenTimesGacha() { Track("mc3yd7"); }
inline void TrackFriendGreeting() { Track("kx8bv5"); }
inline void TrackChangeAvatar() { Track("nj1qt6"); }
inline void TrackUseGem() { Track("pw4ek2"); }
inline void TrackUseTicket() { Track("hf7um3"); }
inline void TrackClickEvent() { Track("bs9tx1"); }

// These two take the "ad_token" of the character, and of the completion.
inline void TrackCharaSave(std::string_view adToken) { Track(adToken); }
inline void TrackCompleteTicket(std::string_view adToken) { Track(adToken); }

}  // namespace meridian::AdUtility
