/*
 * Gets an answer to a choice and passes it on. SelectCommand opens the dialog in Start, its
 * listener stores the answer, and the next Update delivers it; ForceSelectCommand delivers a known
 * answer directly in Start.
 */
#include "story/driver/commands/select_commands.h"

#include "foundation/log.h"
#include "story/driver/dialogs/system_dialog.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

// Each early return leaves _isBusy false, so a choice that cannot be asked does not hold up the
// story.
void SelectCommand::Start(NovelContext& context) {
  // Only an answer closes the dialog.
  if (_selectItemData->GetSelectItemValues().empty()) return LogError("A choice has no answers");

  const Ref<SystemDialogBase> dialog =
      OpenSystemDialogService::Open(context, context.GetSelectItemDialogPrefab());
  if (!dialog) return;
  auto* controller = dynamic_cast<ISelectItemDialogController*>(dialog.Get());
  if (!controller) {
    LogError("The dialog {} cannot ask a choice", dialog->Object().GetName());
    return dialog->Close();
  }

  controller->SetSelectItemData(_selectItemData, context.BlackBoard);
  // The lambda captures this, so it is registered with _listening, a member that ends with the
  // command.
  controller->OnItemSelected.AddListener(
      _listening, [this, context = Ref(&context)](const SelectItemValue& item) {
        context->GetUiController().ShowUserInterfaces();
        _selectedItem = item;
      });
  dialog->Object().SetActive(true);
  context.OnSelectionDialogOpen.Invoke();
  context.GetUiController().HideUserInterfaces();
  _isBusy = true;
}

void SelectCommand::Update(NovelContext& context) {
  if (!_isBusy || !_selectedItem) return;
  // Cleared first, so a further Update does not deliver the answer again.
  _isBusy = false;
  _callback(*_selectedItem);
  // Read after the callback, so a provider that the callback has put in place is the one told.
  if (const auto provider = context.CommandProvider) provider->OnSelectChoices(*_selectedItem);
}

void ForceSelectCommand::Start(NovelContext& context) {
  if (const auto provider = context.CommandProvider) provider->OnSelectChoices(_selectedItem);
}

}  // namespace meridian::story
