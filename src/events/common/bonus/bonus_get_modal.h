#pragma once

#include "ui/modal.h"

namespace meridian {
class Image;
}

namespace meridian::events {

/// The plain notice of a received bonus. Its users fill the picture and texts before they show it,
/// and chain their queued notices through `ModalCloseCallback`. Any button closes it.
class SimpleBonusGetModal : public Modal {
 public:
  static void Describe(Schema<SimpleBonusGetModal>& schema);

  Ref<Image> ThumbnailImage() const { return thumbnailImage; }
  Ref<Text> BonusNameText() const { return bonusNameText; }
  Ref<Text> ContentsText() const { return contentsText; }
  Ref<Text> AnnounceText() const { return announceText; }
  void OnClickButton(Ref<Modal>, int) { Close(); }

  Callback<> ModalCloseCallback;

 private:
  void OnDismissEvent();

  Ref<Image> thumbnailImage;
  Ref<Text> bonusNameText;
  Ref<Text> contentsText;
  Ref<Text> announceText;
};

}  // namespace meridian::events

namespace meridian {

class ScenarioEventSimpleBonusGetModal : public events::SimpleBonusGetModal {
 public:
  static void Describe(Schema<ScenarioEventSimpleBonusGetModal>& schema) {
    schema.Inherit<events::SimpleBonusGetModal>();
  }
};

}  // namespace meridian
