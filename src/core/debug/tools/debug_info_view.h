#pragma once

#include <cstdint>

#include "platform/scene/templates/schema.h"

namespace meridian::debug {

/// Shows the frame rate and the memory in use in its object's label.
class DebugInfoView : public Component {
 public:
  static constexpr char DebugInfoViewOnKey[] =
      "DebugInfoViewOnKey_696478cd0f372e5e4bb992d93c5ff879";
  static constexpr int EnableDebugInfoView = 1;

  static void Describe(Schema<DebugInfoView>& schema);

  /// In a debug build, lays the view and the log over all scenes or takes them away, as the
  /// preference says.
  static void FollowPreference();

 private:
  Routine Start() override;

  float _fontSizeBase = 15.175f;
  Color _textColor = Color::White();
  std::int64_t _maxUsedMemSize = 0;
};

}  // namespace meridian::debug
