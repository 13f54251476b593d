#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace meridian {

class Text;

/// Shows an amount before and after a purchase, use or sale: "Prefabs/ValueChangeViewer".
class ValueChangeViewerManager : public Component {
 public:
  static void Describe(Schema<ValueChangeViewerManager>& schema);

  void SetTitle(std::string title);
  void SetBeforeValueString(std::string before);
  void SetAfterValueString(std::string after);
  void SetBeforeValueInt(std::int64_t before) { SetBeforeValueString(std::to_string(before)); }
  void SetAfterValueInt(std::int64_t after) { SetAfterValueString(std::to_string(after)); }
  /// These two group the thousands.
  void SetBeforeValueIntC(std::int64_t before);
  void SetAfterValueIntC(std::int64_t after);

  /// Also hides the panel.
  void SetAllBlank();
  void SetVisible() { Object().SetActive(true); }

 private:
  Ref<Text> _title;
  Ref<Text> _before;
  Ref<Text> _after;
};

}  // namespace meridian
