#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/routine.h"

namespace meridian {

class FooterController;
class HeaderController;
class IUIManager;
class LoadingTipsMst;
class ModelessParam;
class WWWClient;

struct UIManager {
  /// Only `Disable` keeps the tips box from appearing on the cover.
  enum class SandTimerOption { Default, Show, Disable };

  static IUIManager& Instance();
};

struct ScreenManager {
  enum class DeviceWidthType { Horizontal = 1, Vertical = 2 };

  static constexpr float StandardScreenWidth = 750;
  static constexpr float StandardScreenHeight = 1334;
  static constexpr float StandardAcpectRatio = StandardScreenWidth / StandardScreenHeight;

  /// `Horizontal` for a screen that is wider than the standard one.
  static DeviceWidthType CurrentWidthType();
};

/// What screens ask of the forced notices, on its `Service`.
struct NoticeFlags {
  /// The download screen waits while the new-resources notice holds it.
  bool isDownloadHeld = false;
  /// The new-version notice stays away while the contact page is being opened.
  bool isOpeningContactPage = false;
  /// The players' save lies on this device, kept by the game's own server.
  bool isSaveOnDevice = false;
  /// The local server found the players' save damaged as it started, and set it aside.
  bool isSaveSetAside = false;
  /// The devices whose accounts it carried over from the damaged save into the new one.
  std::vector<std::string> keptDevices;
  /// Whether everything that the damaged save held came through.
  bool isSaveWhole = false;

  /// Whether the damaged save took the account of `device` with it.
  bool HasSaveLost(std::string_view device) const {
    return isSaveSetAside && std::ranges::find(keptDevices, device) == keptDevices.end();
  }
};

/// The parts of the interface that outlive a scene. screen.h has the usual steps built on it.
class IUIManager {
 public:
  using SandTimerOption = UIManager::SandTimerOption;

  virtual ~IUIManager() = default;

  // The bars. Making one that exists, or deleting one that does not, changes nothing.
  virtual Routine CreateHeaderFooter(Callback<> cb = {}) = 0;
  virtual Routine CreateHeader(Callback<> cb = {}) = 0;
  virtual Routine CreateFooter(Callback<> cb = {}) = 0;
  virtual Routine DeleteHeaderFooter(Callback<> cb = {}) = 0;
  virtual Routine DeleteHeader(Callback<> cb = {}) = 0;
  virtual Routine DeleteFooter(Callback<> cb = {}) = 0;
  virtual Ref<HeaderController> Header() const = 0;
  virtual Ref<FooterController> Footer() const = 0;

  // The cover. A request from inside a finished fade's callback starts no fade: it only runs `cb`.
  virtual void FadeOut(Callback<> cb = {}, SandTimerOption option = SandTimerOption::Default) = 0;
  virtual void FadeIn(Callback<> cb = {}) = 0;
  virtual void ShowLoadingDisplay(Callback<> cb = {},
                                  SandTimerOption option = SandTimerOption::Default) = 0;
  virtual void CloseLoadingDisplay(Callback<> cb = {}) = 0;
  virtual void SetLoadiingDisplayTipsMst(const LoadingTipsMst& mst) = 0;

  // One lock on all touch input: the last call wins.
  virtual void InputNG() = 0;
  virtual void InputOK() = 0;

  virtual void OnBackKey() = 0;
  virtual void AvailableBackKey() = 0;
  virtual void UnavailableBackKey() = 0;

  virtual void ShowConnectingDisplay(bool displayBackground = false) = 0;
  virtual void CloseConnectingDisplay() = 0;

  // Forced notices. A newer one replaces the one that shows; most lead to the title.
  virtual void ShowResourceUpdateNotice() = 0;
  virtual void ShowMaintenanceNotice(std::string title, std::string message) = 0;
  virtual void ShowVersionUpdateNotice(std::string binaryUrl) = 0;
  virtual void showUncachedNetworkErrorNotice() = 0;
  virtual void showCollectEventHLIDErrorNotice() = 0;
  virtual void showCollectEventResetMarathonErrorNotice() = 0;
  virtual void showCollectEventElectionTicketNumErrorNotice() = 0;
  virtual void showCollectEventNetworkErrorNotice() = 0;
  /// One press sends every queued exchange again.
  virtual void showNetworkRetryNotice(Ref<WWWClient> client) = 0;
  virtual void showNetworkRetryLimitNotice() = 0;
  virtual void ShowCanNotReadResourceNotice() = 0;
  /// The data folder is full or unwritable.
  virtual void ShowStorageErrorNotice() = 0;
  virtual void ShowEventPeriodErrorModal() = 0;
  /// Tells the player that `page`, a scene's or an event's name, cannot be opened, and uncovers
  /// the screen, which goes on afterwards.
  virtual void ShowSceneUnavailableNotice(const std::string& page) = 0;
  /// Raised with the page each time the player is to be told so, even when a notice that matters
  /// more stands in its place.
  Event<const std::string&> OnSceneUnavailable;

  virtual void ShowModeless(const ModelessParam& modelessParam) = 0;
};

}  // namespace meridian
