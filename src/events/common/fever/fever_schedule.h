#pragma once

#include <string>
#include <vector>

#include "ui/modal.h"

namespace meridian {
class Text;
}

namespace meridian::events {

/// One fever of the schedule, as any kind describes it.
struct FeverRow {
  float grantParameter = 0;
  float grantGold = 0;
  /// The period as a text.
  std::string text;

  /// Both rewards doubled, or both tripled; any other pair has no mark.
  bool IsDouble() const { return grantParameter == 2.f && grantGold == 2.f; }
  bool IsTriple() const { return grantParameter == 3.f && grantGold == 3.f; }
};

class FeverScheduleModalListCell : public Component {
 public:
  static void Describe(Schema<FeverScheduleModalListCell>& schema);

  void SetUP(const FeverRow& fever);

 private:
  Ref<GameObject> icon2;
  Ref<GameObject> icon3;
  Ref<Text> text;
};

/// The event's fevers, one row each, in the master's order. Any button closes it.
class FeverScheduleModal : public Modal {
 public:
  static void Describe(Schema<FeverScheduleModal>& schema);

  void SetUP(const std::vector<FeverRow>& fevers);
  void OnClickButton(Ref<Modal>, int) { Close(); }

 private:
  Ref<GameObject> feverScheduleModalList;
  Ref<GameObject> feverScheduleModalListCellSkelton;
};

}  // namespace meridian::events
