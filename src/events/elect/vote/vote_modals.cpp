#include "events/elect/vote/vote_modals.h"

#include "foundation/text/strings.h"
#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "sound/voice.h"
#include "ui/input_gate.h"
#include "ui/localize.h"
#include "ui/pickers/chara_image_manager.h"
#include "ui/pickers/chara_picker_grid_view.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

constexpr int kKeeperCount = 12;

}  // namespace

MERIDIAN_COMPONENT(ElectEventCharaSelectModal);
MERIDIAN_COMPONENT(ElectEventVoteResultModal);

std::string VoteCharaName(const std::string& charaCd) {
  return Localize("CHARA_PICK_SELECT_" + charaCd);
}

void ElectEventCharaSelectModal::Describe(Schema<ElectEventCharaSelectModal>& schema) {
  using Self = ElectEventCharaSelectModal;
  schema.Inherit<Modal>();
  schema.Optional("_voteMaxText", &Self::_voteMaxText);
  schema.Optional("_totalVoteText", &Self::_totalVoteText);
  schema.Optional("_voteNumText", &Self::_voteNumText);
  schema.Optional("_voteNumSlider", &Self::_voteNumSlider);
  schema.Optional("_selectedNameText", &Self::_selectedNameText);
  schema.Optional("_leadText", &Self::_leadText);
  schema.Field("_decideButton", &Self::_decideButton);
  schema.Handler("OnClickClose", &Self::OnClickClose);
  schema.Handler("OnSelectedToggleExclusion", &Self::OnSelectedToggleExclusion);
  schema.Handler("OnChangeVoteNum", &Self::OnChangeVoteNum);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
}

void ElectEventCharaSelectModal::Init(std::vector<events::VoteChara> voteCharas,
                                      std::shared_ptr<ElectEventVoteParam> param,
                                      Callback<> onDecide) {
  _voteCharas = std::move(voteCharas);
  _param = std::move(param);
  _onDecide = std::move(onDecide);
  _param->Pick(_voteCharas, "");
  _param->SetVoteNum(1);
  if (IsChoiceOnly()) return Refresh();
  _voteMaxText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_VOTE_MAX_TEXT", _param->VoteMax));
  _totalVoteText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_TOTAL_VOTE_TEXT", _param->TotalVoteNum));
  _voteNumSlider->SetWholeNumbers(true);
  _voteNumSlider->SetRange(1, static_cast<float>(std::max(1, _param->VoteMax)));
  _voteNumSlider->SetValueWithoutNotify(1);
  _voteNumSlider->SetInteractable(_param->VoteMax > 1);
  Refresh();
}

void ElectEventCharaSelectModal::SetLead(const std::string& text) {
  if (_leadText) _leadText->SetText(text);
}

void ElectEventCharaSelectModal::Open(Ref<Component> host) {
  host->StartRoutine(LoadAndShow(this));
}

Routine ElectEventCharaSelectModal::LoadAndShow(Ref<ElectEventCharaSelectModal> modal) {
  Service<InputGate>().InputNG();
  const PackageTextureChara package;
  std::vector<CharaPickerData> entries;
  for (int code = 1; code <= kKeeperCount; ++code) entries.push_back({code});
  if (co_await LoadPackage({package})) {
    co_await CharaImageManager::FindOrCreate()->Load(package, entries);
  }
  Service<InputGate>().InputOK();
  if (!modal) co_return;
  modal->Refresh();
  modal->Modal::Show();
}

void ElectEventCharaSelectModal::OnSelectedToggleExclusion(int charaCd) {
  const std::string code = std::to_string(charaCd);
  // A second tap on the one picked lets him go.
  _param->Pick(_voteCharas, _param->CharaCd == code ? std::string() : code);
  Refresh();
}

void ElectEventCharaSelectModal::OnChangeVoteNum(float value) {
  _param->SetVoteNum(static_cast<int>(value + 0.5f));
  Refresh();
}

void ElectEventCharaSelectModal::OnClickDecide() {
  if (IsChoiceOnly() ? !_param->VoteCharaCd.empty() : _param->CanDecide()) _onDecide();
}

void ElectEventCharaSelectModal::OnDestroy() {
  if (const Ref<CharaImageManager> images = CharaImageManager::Find()) images->Dispose();
}

void ElectEventCharaSelectModal::Refresh() {
  std::vector<CharaPickerData> cells;
  for (int code = 1; code <= kKeeperCount; ++code) {
    const std::string text = std::to_string(code);
    const bool votable = std::ranges::count(_voteCharas, text, &events::VoteChara::chara_cd) > 0;
    cells.push_back({code, VoteCharaName(text), votable, _param->CharaCd == text});
  }
  Content->GetComponent<CharaPickerGridViewController>()->LoadData(std::move(cells));
  if (_selectedNameText) {
    _selectedNameText->SetText(_param->CharaCd.empty() ? std::string()
                                                       : VoteCharaName(_param->CharaCd));
  }
  if (IsChoiceOnly()) return _decideButton->SetInteractable(!_param->VoteCharaCd.empty());
  _voteNumText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_VOTE_MESSAGE", _param->VoteNum));
  _decideButton->SetInteractable(_param->CanDecide());
}

void ElectEventVoteResultModal::Describe(Schema<ElectEventVoteResultModal>& schema) {
  using Self = ElectEventVoteResultModal;
  schema.Inherit<Modal>();
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_messageText", &Self::_messageText);
  schema.Field("_commentText", &Self::_commentText);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
}

void ElectEventVoteResultModal::Init(const PackageTextureChara& package,
                                     const std::vector<events::VoteChara>& voteCharas,
                                     const ElectEventVoteParam& param, Callback<> onDecide) {
  _onDecide = std::move(onDecide);
  _messageText->SetText(Localize("SCENARIO_EVENT_MYPAGE_VOTE_RESULT_MESSAGE",
                                 VoteCharaName(param.CharaCd), param.VoteNum));
  LoadPicture(_thumbnail, package, GetFacePath(param.CharaCd));
  const auto chara =
      std::ranges::find(voteCharas, param.VoteCharaCd, &events::VoteChara::vote_chara_cd);
  if (chara == voteCharas.end()) return _commentText->SetText("");
  _commentText->SetText(chara->message_text);
  if (!chara->voice_cd.empty()) Speak(chara->voice_sheet + "/" + chara->voice_cd);
}

void ElectEventVoteResultModal::OnClickDecide() {
  _onDecide();
  CloseDestroy();
}

}  // namespace meridian
