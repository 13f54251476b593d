#pragma once

#include <string>

#include "ui/modal.h"

namespace meridian {

/// Tells a restricted player why, and leads to the support: "Prefabs/BannedNoticeModal".
class BannedNoticeModalController : public Modal {
 public:
  /// Milliseconds after a tap on the contact button during which it ignores others.
  static constexpr int ButtonTimeSpan = 2000;

  static void Describe(Schema<BannedNoticeModalController>& schema);

  void SetNoticeTitle(std::string title) { SetTitle(std::move(title)); }
  void SetNoticeMessage(std::string message);
  void ShowModal(Callback<> onContactUs);

 private:
  void OnClickContactUsButton2();

  Ref<Text> _messageText;
  Callback<> _onContactUs;
  double _nextTapTime = 0;
};

}  // namespace meridian
