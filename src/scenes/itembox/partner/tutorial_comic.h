#pragma once

#include "ui/modal.h"

namespace meridian {

class Image;

namespace partner {

/// The two-page comic that sums up the story so far, before the very first choice.
class TutorialChangePartnerOutlineModalController : public Modal {
 public:
  static void Describe(Schema<TutorialChangePartnerOutlineModalController>& schema);

  Ref<Image> Comic01;
  Ref<Image> Comic02;
};

}  // namespace partner
}  // namespace meridian
