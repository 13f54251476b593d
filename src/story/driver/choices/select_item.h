#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/option.h"
#include "platform/scene/event.h"

namespace meridian::story {

class BlackBoard;

/// What the story's content attaches to an answer.
class ISelectItemParameter {
 public:
  virtual ~ISelectItemParameter() = default;
  virtual int GetId() const = 0;
};

/// One answer of a choice.
struct SelectItemValue {
  std::string Text;
  std::shared_ptr<const ISelectItemParameter> Parameter;
};

/// The answers of a choice, in the order of their buttons.
class ISelectItemData {
 public:
  virtual ~ISelectItemData() = default;

  virtual const std::vector<SelectItemValue>& GetSelectItemValues() const = 0;
  Option<SelectItemValue> FindSelectItemValue(int index) const {
    const auto& values = GetSelectItemValues();
    if (index < 0 || index >= std::ssize(values)) return {};
    return values[index];
  }
};

using SelectItemDataPtr = std::shared_ptr<const ISelectItemData>;

/// A question with its answers, and whose face to show beside it.
class DefaultSelectItemData : public ISelectItemData {
 public:
  DefaultSelectItemData(Option<std::string> charaCode, std::string message,
                        std::vector<SelectItemValue> values)
      : CharaCode(std::move(charaCode)), Message(std::move(message)), _values(std::move(values)) {}

  const std::vector<SelectItemValue>& GetSelectItemValues() const override { return _values; }

  Option<std::string> CharaCode;
  std::string Message;

 private:
  std::vector<SelectItemValue> _values;
};

using ItemSelectedEvent = Event<const SelectItemValue&>;

/// A dialog that can ask a choice.
class ISelectItemDialogController {
 public:
  virtual ~ISelectItemDialogController() = default;

  virtual void SetSelectItemData(SelectItemDataPtr data, const BlackBoard& blackBoard) = 0;

  ItemSelectedEvent OnItemSelected;
};

}  // namespace meridian::story
