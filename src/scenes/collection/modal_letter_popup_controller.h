#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace meridian {
class Image;
class Modal;
class ScrollView;
class Text;
}  // namespace meridian

namespace meridian::collection {

struct Letter;

/// Shows a letter, addressed to the player: "Prefabs/LetterPopup". It can be shown again and again.
class ModalLetterPopupController : public Component {
 public:
  static void Describe(Schema<ModalLetterPopupController>& schema);
  /// In the device's time zone.
  static std::string DateTimeToFormat(std::int64_t time, std::string_view format);

  void ShowLetter(const Letter& letter, const std::string& name);
  void OnPressButton(Ref<Modal> modal, int index);

 private:
  Ref<Text> _textLetterTitle;
  Ref<Text> _textLetter;
  Ref<Image> _imageSign;
  Ref<ScrollView> _scrollRect;
};

}  // namespace meridian::collection
