#pragma once

#include <array>

#include "events/common/frame/guides.h"

namespace meridian {

/// The five places of a scenario event that explain themselves once an event. A screen carries
/// one with its `modalType`, and calls `ShowModal` when it becomes visible:
///
///     <ScenarioEventGuideManager modalTemplate="Prefabs/ScenarioEventGuideModal" modalType="0"/>
class ScenarioEventGuideManager : public events::GuideManager {
 public:
  enum class ModalType { Top, Minigame, LoveMission, Friend, SecretEnd };
  /// The keys of the guide file, by `ModalType`.
  static constexpr std::array<std::string_view, 5> guideKeys = {"top", "minigame", "lovemission",
                                                                "friend", "secretend"};

  static void Describe(Schema<ScenarioEventGuideManager>& schema);

  void SetType(ModalType type) { modalType = static_cast<int>(type); }

 private:
  std::shared_ptr<const events::EventRecord> ActiveEvent() const override;
  PackageDataRequest EventPackage() const override;
  std::span<const std::string_view> GuideKeys() const override { return guideKeys; }
};

}  // namespace meridian
