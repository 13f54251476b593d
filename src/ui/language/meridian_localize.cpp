#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian {
namespace {

/// Puts a text into the label on its object at the start. A label's own `key` does so at once.
class MeridianLocalize : public Component {
 public:
  static void Describe(Schema<MeridianLocalize>& schema) {
    schema.Field("_key", &MeridianLocalize::_key);
  }

 private:
  Routine Start() override {
    if (!Localize(_key).empty()) GetComponent<Text>()->SetKey(_key);
    co_return;
  }

  std::string _key;
};

MERIDIAN_COMPONENT(MeridianLocalize);

}  // namespace
}  // namespace meridian
