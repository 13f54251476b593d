#pragma once

#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"

namespace meridian::home {

class MyPageCardView;

/// Joins the card view to the rest of the home screen.
class MyPageCardControl : public Component {
 public:
  static void Describe(Schema<MyPageCardControl>& schema);

  /// Shows the centre card, silent and closed to input until `InitMessage`.
  Routine Init(std::vector<JsonObject> cards, JsonObject userStatusMin, int64_t timeStamp);
  void InitMessage();
  void SetEnableMypageUI(bool enabled);
  /// Nothing before `Init`.
  void HoldAnimation(bool hold);

 private:
  Template _myPageCardViewPrefab;
  /// What gives way when the card is looked at alone.
  std::vector<Ref<GameObject>> _myPageUI;
  Ref<MyPageCardView> _myPageCardView;
};

}  // namespace meridian::home
