#pragma once

#include "foundation/option.h"
#include "platform/scene/component.h"
#include "sound/voice.h"

namespace meridian {
class Text;
}

namespace meridian::story {

/// The part of a play-confirm dialog that announces the chapter's letter. A second page tells how
/// to gain the love points that it needs.
class LetterInfo : public Component {
 public:
  static void Describe(Schema<LetterInfo>& schema);

  void ShowLetterPopup(int requiredLovePoint, Option<Voice> voice);
  void ShowLetterInfo();
  void ShowNormalInfo();
  void PlayVoice();
  void GotoInventory();
  void GotoShop();

 private:
  Ref<GameObject> _normalInfo;
  Ref<GameObject> _letterInfo;
  Ref<Text> _requiredLovePointText;
  Ref<Text> _serif;
  Option<Voice> _voice;
};

}  // namespace meridian::story
