/*
 * Runs the vote's dialogs: picking a keeper and a number of votes, showing the result, and sharing
 * it as a picture. The pick dialog writes each change into an ElectEventVoteParam shared with its
 * caller and redraws itself from it through Refresh. The result dialog keeps its own copy of that
 * param, which later fills the share card. The card is created for one share, filled, captured to
 * a file, handed to the share function and destroyed. Input is blocked while the keepers' faces
 * load and while the card is prepared.
 */
#include "events/elect/vote/vote_modals.h"

#include "core/user/user_config.h"
#include "core/widgets/sharing.h"
#include "events/common/assets_loader.h"
#include "events/common/models/style.h"
#include "foundation/log.h"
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

// Keeper codes run from 1 to 12. LoadAndShow loads faces for the same range that Refresh makes
// cells for, so both must use this count.
constexpr int kKeeperCount = 12;

}  // namespace

MERIDIAN_COMPONENT(ElectEventCharaSelectModal);
MERIDIAN_COMPONENT(ElectEventVoteResultModal);
MERIDIAN_COMPONENT(ElectEventShareVoteModal);

// Takes a `chara_cd`, not a vote code: "3" looks up CHARA_PICK_SELECT_3.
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

// `param` is shared, so the caller reads the choice from its own object when `onDecide` runs
// without arguments. Any earlier choice in it is reset here to no keeper and one vote.
void ElectEventCharaSelectModal::Init(std::vector<events::VoteChara> voteCharas,
                                      std::shared_ptr<ElectEventVoteParam> param,
                                      Callback<> onDecide) {
  _voteCharas = std::move(voteCharas);
  _param = std::move(param);
  _onDecide = std::move(onDecide);
  _param->Pick(_voteCharas, "");
  _param->SetVoteNum(1);
  // The texts and slider below are optional fields, and a choice-only dialog returns before they
  // are used.
  if (IsChoiceOnly()) return Refresh();
  _voteMaxText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_VOTE_MAX_TEXT", _param->VoteMax));
  _totalVoteText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_TOTAL_VOTE_TEXT", _param->TotalVoteNum));
  _voteNumSlider->SetWholeNumbers(true);
  // The upper end is at least 1, so a VoteMax of 0 gives the range 1 to 1 instead of an inverted
  // one; the slider is then locked, as it is for a VoteMax of 1.
  _voteNumSlider->SetRange(1, static_cast<float>(std::max(1, _param->VoteMax)));
  // Set without notifying, so that setup does not run OnChangeVoteNum.
  _voteNumSlider->SetValueWithoutNotify(1);
  _voteNumSlider->SetInteractable(_param->VoteMax > 1);
  Refresh();
}

void ElectEventCharaSelectModal::SetLead(const std::string& text) {
  if (_leadText) _leadText->SetText(text);
}

void ElectEventCharaSelectModal::Open(Ref<Component> host) {
  // The routine runs on `host`, not on the dialog, so LoadAndShow must check that the dialog still
  // exists after its waits.
  host->StartRoutine(LoadAndShow(this));
}

Routine ElectEventCharaSelectModal::LoadAndShow(Ref<ElectEventCharaSelectModal> modal) {
  Service<InputGate>().InputNG();
  const PackageTextureChara package;
  std::vector<CharaPickerData> entries;
  for (int code = 1; code <= kKeeperCount; ++code) entries.push_back({code});
  // If the package does not load, the faces are skipped and the dialog still opens.
  if (co_await LoadPackage({package})) {
    co_await CharaImageManager::FindOrCreate()->Load(package, entries);
  }
  // Input is released before the check below; otherwise a dialog destroyed during the load would
  // leave it blocked.
  Service<InputGate>().InputOK();
  if (!modal) co_return;
  // Init filled the grid before the faces were loaded, so the cells are built again.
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
  // Adding a half before the cut rounds to the nearest whole number: 2.9999 gives 3, where a bare
  // cast would give 2.
  _param->SetVoteNum(static_cast<int>(value + 0.5f));
  Refresh();
}

void ElectEventCharaSelectModal::OnClickDecide() {
  // The same conditions by which Refresh enables the button, tested again at the tap.
  if (IsChoiceOnly() ? !_param->VoteCharaCd.empty() : _param->CanDecide()) _onDecide();
}

void ElectEventCharaSelectModal::OnDestroy() {
  // Find, unlike FindOrCreate, makes no manager just to dispose of it when no faces were ever
  // requested.
  if (const Ref<CharaImageManager> images = CharaImageManager::Find()) images->Dispose();
}

// Rebuilds the whole view from `_param`, so whatever changes the param has to call this
// afterwards.
void ElectEventCharaSelectModal::Refresh() {
  std::vector<CharaPickerData> cells;
  for (int code = 1; code <= kKeeperCount; ++code) {
    const std::string text = std::to_string(code);
    // Each of the twelve keepers gets a cell; one who is not in the event's list is passed on as
    // not votable.
    const bool votable = std::ranges::count(_voteCharas, text, &events::VoteChara::chara_cd) > 0;
    cells.push_back({code, VoteCharaName(text), votable, _param->CharaCd == text});
  }
  Content->GetComponent<CharaPickerGridViewController>()->LoadData(std::move(cells));
  if (_selectedNameText) {
    _selectedNameText->SetText(_param->CharaCd.empty() ? std::string()
                                                       : VoteCharaName(_param->CharaCd));
  }
  // A choice needs only a keeper with a vote code. The return also keeps a choice-only dialog away
  // from `_voteNumText`, which may be absent.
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
  schema.Optional("_shareButton", &Self::_shareButton);
  schema.Optional("_shareVote", &Self::_shareVote);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
  schema.Handler("OnClickShareButton", &Self::OnClickShareButton);
}

void ElectEventVoteResultModal::Init(const PackageTextureChara& package,
                                     const std::vector<events::VoteChara>& voteCharas,
                                     const ElectEventVoteParam& param, Callback<> onDecide) {
  _onDecide = std::move(onDecide);
  _voteParam = param;
  // Sharing stays hidden until EnableShare, which therefore has to be called after Init.
  if (_shareButton) _shareButton->SetActive(false);
  _messageText->SetText(Localize("SCENARIO_EVENT_MYPAGE_VOTE_RESULT_MESSAGE",
                                 VoteCharaName(param.CharaCd), param.VoteNum));
  LoadPicture(_thumbnail, package, GetFacePath(param.CharaCd));
  // The name and face go by `CharaCd`, the comment and voice by `VoteCharaCd`. If no entry
  // matches, the comment is blank and no voice plays.
  const auto chara =
      std::ranges::find(voteCharas, param.VoteCharaCd, &events::VoteChara::vote_chara_cd);
  if (chara == voteCharas.end()) return _commentText->SetText("");
  _commentText->SetText(chara->message_text);
  if (!chara->voice_cd.empty()) Speak(chara->voice_sheet + "/" + chara->voice_cd);
}

void ElectEventVoteResultModal::EnableShare(const PackageTextureElectEvent& package,
                                            const PackageTextureChara& charas,
                                            ElectMst::EventPtr mst) {
  _electEventPackage = package;
  _charaPackage = charas;
  _electEventMst = std::move(mst);
  // The button appears only when the layout has both the button and the card's template and there
  // is event data to fill the card.
  if (_shareButton && _shareVote && _electEventMst) _shareButton->SetActive(true);
}

void ElectEventVoteResultModal::OnClickDecide() {
  // The callback runs while the dialog still exists; closing comes after it.
  _onDecide();
  CloseDestroy();
}

void ElectEventVoteResultModal::OnClickShareButton() {
  // `_sharing` stays set until SetShareModal ends, so a second tap cannot start another card.
  if (_sharing || !_electEventMst || !_shareVote) return;
  _sharing = true;
  StartRoutine(SetShareModal());
}

Routine ElectEventVoteResultModal::SetShareModal() {
  Service<InputGate>().InputNG();
  // Off every canvas, so that only its own camera draws it.
  const auto card = _shareVote.Instantiate<ElectEventShareVoteModal>();
  // Must precede ShareElect, which reads the event data and the vote stored here.
  card->InitShareVote(_electEventPackage, _charaPackage, _electEventMst, _voteParam);
  // The result is not used: a failed drawing also goes on to destroy the card, release input and
  // allow another try.
  co_await card->ShareElect();
  if (card) card->Object().Destroy();
  Service<InputGate>().InputOK();
  _sharing = false;
}

void ElectEventShareVoteModal::Describe(Schema<ElectEventShareVoteModal>& schema) {
  using Self = ElectEventShareVoteModal;
  schema.Field("_eventLogo", &Self::_eventLogo);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_userName", &Self::_userName);
  schema.Field("_voteNum", &Self::_voteNum);
  schema.Field("_totalVote", &Self::_totalVote);
  schema.Field("_tempTexCapture", &Self::_tempTexCapture);
}

void ElectEventShareVoteModal::InitShareVote(const PackageTextureElectEvent& package,
                                             const PackageTextureChara& charas,
                                             ElectMst::EventPtr mst,
                                             const ElectEventVoteParam& param) {
  _electEventPackage = package;
  _charaPackage = charas;
  _electEventMst = std::move(mst);
  _voteParam = param;
}

// Returns false when the card could not be drawn, and nothing is shared then. True means that the
// picture was handed over, not that a post was made.
Task<bool> ElectEventShareVoteModal::ShareElect() {
  const elect_event::ElectEvent& mst = *_electEventMst;
  _userName->SetText(Localize("SHARE_VOTE_RESULT_USER_NAME", UserConfig::GetNickname()));
  const std::string name = VoteCharaName(_voteParam.CharaCd);
  const int votes = _voteParam.VoteNum;
  _voteNum->SetText(Localize("SHARE_VOTE_RESULT_MESSAGE2", name, votes, mst.use_unit));
  const std::string shareMessage = Localize("SHARE_VOTE_RESULT_TEXT2", name, votes, mst.use_unit);
  // The votes cast before this one, and this one: the page's status may be fresher by now.
  _totalVote->SetText(
      Localize("SHARE_VOTE_RESULT_TOTAL_NUMBER", _voteParam.TotalVoteNum + votes, mst.use_unit));
  // Every picture is on the card before it is photographed; a missing one stays hidden.
  SetPicture(_eventLogo, co_await events::AssetsLoader::LoadSpriteSync(_electEventPackage, mst,
                                                                       "common/logo.png"));
  SetPicture(_thumbnail, co_await _charaPackage.LoadSprite(GetFacePath(_voteParam.CharaCd)));
  // The style is loaded only for its hashtag, which goes into the message and not onto the card.
  const events::Style style =
      events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(_electEventPackage, mst));
  // The name is read back from the card's text, so `_userName` must have been set by now.
  const std::string text = Localize("SHARE_POST_MESSAGE", _userName->GetText(), shareMessage,
                                    Localize("SHARE_MESSAGE_HASHTAG"), style.hashTag);
  // One path serves both steps: the capture writes the file there and ShareImage is given the same
  // path.
  const auto path = TemporaryTextureCapture::DefaultTexturePath();
  try {
    _tempTexCapture->Capture(path);
  } catch (const std::exception& error) {
    LogError("The vote's card could not be drawn: {}", error.what());
    co_return false;
  }
  AppSocialConnector::ShareImage(text, path);
  co_return true;
}

}  // namespace meridian
