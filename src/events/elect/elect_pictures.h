#pragma once

#include <string>

namespace meridian::elect_event {

/// Where the elect event's texture package keeps its pictures, below the event's own folder, so
/// that no screen spells a path of it.
struct ElectPictures {
  /// The my page's background of a look, "bg" for a look without one, and "logo".
  static std::string MypageRouteImage(const std::string& name) {
    return "scenes/mypage/bgs/" + (name.empty() ? std::string("bg") : name) + ".png";
  }
  static std::string Logo() { return MypageRouteImage("logo"); }
  static std::string CostItem() { return "common/collect_item.png"; }
  static std::string CommonBackground() { return "common/bg_pattern.png"; }
  static std::string MypageCollectButton() { return "scenes/mypage/collect_btn.png"; }
  static std::string MypageGoToTouchButton() { return "scenes/mypage/vote_btn.png"; }
  /// A keeper's card, as the thanks, the share card and the greeting show him.
  static std::string PartnerSelectThumbnail(const std::string& voteCharaCd) {
    return "scenes/partner_select/thumbnails/" + voteCharaCd + ".png";
  }
  static std::string VoteCategory(const std::string& categoryCd) {
    return "election/vote_category/" + categoryCd + ".png";
  }
  static std::string GuideImage(const std::string& name) {
    return "common/guides/" + name + ".png";
  }
  static std::string SelectedPartnerGuideThumbnail(const std::string& name) {
    return "common/changed_partner_guide/" + name + ".png";
  }
};

}  // namespace meridian::elect_event
