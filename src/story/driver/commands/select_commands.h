#pragma once

#include "story/driver/novel_command.h"

namespace meridian::story {

/// Asks a choice in the context's choice dialog. The callback hears the answer, then the provider.
class SelectCommand : public INovelCommand {
 public:
  explicit SelectCommand(SelectItemDataPtr selectItemData,
                         Callback<const SelectItemValue&> callback = {})
      : _selectItemData(std::move(selectItemData)), _callback(std::move(callback)) {}

  bool IsBusy() const override { return _isBusy; }
  bool IsFlushable() const override { return false; }
  void Start(NovelContext& context) override;
  void Update(NovelContext& context) override;

 private:
  bool _isBusy = false;
  SelectItemDataPtr _selectItemData;
  Option<SelectItemValue> _selectedItem;
  Callback<const SelectItemValue&> _callback;
  Lifetime _listening;
};

/// Tells the provider an answer that was given before, without asking.
class ForceSelectCommand : public INovelCommand {
 public:
  ForceSelectCommand(std::string text, std::shared_ptr<const ISelectItemParameter> parameter)
      : _selectedItem{std::move(text), std::move(parameter)} {}

  void Start(NovelContext& context) override;

 private:
  SelectItemValue _selectedItem;
};

}  // namespace meridian::story
