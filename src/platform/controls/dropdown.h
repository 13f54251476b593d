#pragma once

#include <string>
#include <vector>

#include "platform/controls/selectable.h"

namespace meridian {

class Button;
class Text;

/// One choice among texts. A click shows a copy of the inactive `list` in front of the screen,
/// with a copy of its `item` button for each option.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Schema<Dropdown>& schema);

  const std::vector<std::string>& GetOptions() const { return _options; }
  /// Chooses the first, without raising the event.
  void SetOptions(std::vector<std::string> options);

  int GetValue() const { return _value; }
  /// Clamped to the options.
  void SetValue(int index);
  /// The chosen option; empty when there are none.
  std::string GetCaption() const;

  void OnPointerClick(const PointerEvent& event) override;

  Event<int> OnValueChanged;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Open();
  void AddItems(GameObject& pattern);
  void Close();

  Ref<Text> _caption;
  Ref<GameObject> _list;
  Ref<Button> _item;
  Ref<GameObject> _popup;
  std::vector<std::string> _options;
  int _value = 0;
};

}  // namespace meridian
