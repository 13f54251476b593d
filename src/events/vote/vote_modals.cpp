/*
 * Carries a vote through its dialogs: a keeper and a count, a category, a confirmation, the
 * thanks, and a picture of the vote to share. The dialogs do not open one another; each runs the
 * `onDecide` it was given, and the caller links the steps. The keeper and category dialogs write
 * into one ElectEventVoteParam held by shared pointer, the confirmation only reads it, and the
 * thanks and the share card keep copies. The keeper and category dialogs load their pictures and
 * texts in a routine on a host, with input shut, and test after a wait that the dialog still
 * exists before they touch it.
 */
#include "events/vote/vote_modals.h"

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
#include "ui/dialogs.h"
#include "ui/input_gate.h"
#include "ui/localize.h"
#include "ui/pickers/chara_image_manager.h"
#include "ui/pickers/chara_picker_grid_view.h"
#include "ui/pictures.h"
#include "ui/widgets/toggle.h"

namespace meridian {
namespace {

// Keepers are numbered from 1 up to and including this. The loading of faces and the building of
// cells both count to it, so every cell has had its face asked for.
constexpr int kKeeperCount = 12;

// Leaves the button as it is when it has no descendant "ButtonText" or that object carries no
// Text.
void SetButtonLabel(Ref<Button> button, const std::string& text) {
  const Ref<GameObject> label = button->Object().FindDescendant("ButtonText");
  if (const Ref<Text> found = label ? label->GetComponent<Text>() : nullptr) found->SetText(text);
}

}  // namespace

MERIDIAN_COMPONENT(ElectEventCharaSelectModal);
MERIDIAN_COMPONENT(ElectEventVoteCategorySelectModal);
MERIDIAN_COMPONENT(ElectEventVoteConfirmModal);
MERIDIAN_COMPONENT(ElectEventVoteResultModal);
MERIDIAN_COMPONENT(ElectEventShareVoteModal);

// A result equal to the key is taken as a missing text, so a raw key never reaches the screen.
// Code "3" looks up "CHARA_PICK_SELECT_3"; an empty code gives an empty name whatever the lookup
// returns.
std::string VoteCharaName(const std::string& charaCd) {
  // A keeper whom the texts do not know stays nameless.
  const std::string key = "CHARA_PICK_SELECT_" + charaCd;
  std::string name = Localize(key);
  return charaCd.empty() || name == key ? std::string() : name;
}

// A missing file and one that does not parse end alike: a warning and five empty strings.
VoteModalTexts VoteModalTexts::FromFile(const std::optional<std::string>& text) {
  const Option<JsonObject> file = text ? Json::TryParseObject(*text) : Option<JsonObject>();
  if (!file) {
    LogWarning("The vote has no readable texts for its dialogs; they keep their own");
    return {};
  }
  const JsonObject modal = file->GetAsDictionary("vote_modal");
  // Filled by position, so this order must follow the fields of VoteModalTexts. All five are
  // strings, and a swapped pair would still compile.
  return {modal.GetAsString("vote_title"), modal.GetAsString("vote_message"),
          modal.GetAsString("vote_calling"), modal.GetAsString("vote_called"),
          modal.GetAsString("category_title")};
}

Task<VoteModalTexts> LoadVoteModalTexts(const VoteTerms& terms) {
  co_return VoteModalTexts::FromFile(
      co_await events::AssetsLoader::LoadVoteModalMetaData(terms.package, *terms.event));
}

// `oneCategory` counts the categories offered and does not ask whether one was picked. `category`
// stays empty when the vote's code is not among them, which does no harm with a single category,
// since the phrases for that case leave it out.
VoteWords::VoteWords(const VoteTerms& terms, const ElectEventVoteParam& param)
    : oneCategory(terms.categories.size() == 1), name(VoteCharaName(param.CharaCd)) {
  const auto found =
      std::ranges::find(terms.categories, param.VoteCategoryCd, &events::VoteCategory::category_cd);
  if (found != terms.categories.end()) category = found->category_name;
}

void ElectEventCharaSelectModal::Describe(Schema<ElectEventCharaSelectModal>& schema) {
  using Self = ElectEventCharaSelectModal;
  schema.Inherit<Modal>();
  schema.Optional("_voteSettingText", &Self::_voteSettingText);
  schema.Optional("_voteMaxText", &Self::_voteMaxText);
  schema.Optional("_totalVoteText", &Self::_totalVoteText);
  schema.Optional("_voteNumText", &Self::_voteNumText);
  // The slider decides the dialog's mode, through IsChoiceOnly. A template that has it must also
  // bind the texts for the maximum, the total and the count, because Init and Refresh use those
  // three unchecked once the slider is there.
  schema.Optional("_voteNumSlider", &Self::_voteNumSlider);
  schema.Optional("_selectedNameText", &Self::_selectedNameText);
  schema.Optional("_leadText", &Self::_leadText);
  schema.Field("_decideButton", &Self::_decideButton);
  schema.Handler("OnClickClose", &Self::OnClickClose);
  schema.Handler("OnSelectedToggleExclusion", &Self::OnSelectedToggleExclusion);
  schema.Handler("OnChangeVoteNum", &Self::OnChangeVoteNum);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
  schema.Handler("OnClickMinus", &Self::OnClickMinus);
  schema.Handler("OnClickPlus", &Self::OnClickPlus);
}

// Starts the shared vote afresh, with no keeper and one vote, whatever an earlier round left in
// it.
void ElectEventCharaSelectModal::Init(std::vector<events::VoteChara> voteCharas,
                                      std::shared_ptr<ElectEventVoteParam> param,
                                      Callback<> onDecide) {
  _voteCharas = std::move(voteCharas);
  _param = std::move(param);
  _onDecide = std::move(onDecide);
  _param->Pick(_voteCharas, "");
  _param->SetVoteNum(1);
  // A template without the slider may lack the other widgets of the count too, so nothing below
  // may run for it.
  if (IsChoiceOnly()) return Refresh();
  _voteMaxText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_VOTE_MAX_TEXT", _param->VoteMax));
  _totalVoteText->SetText(
      Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_TOTAL_VOTE_TEXT", _param->TotalVoteNum));
  _voteNumSlider->SetWholeNumbers(true);
  // The upper end is never below the lower one. A VoteMax of 0 gives the range 1 to 1, and the
  // slider is then disabled, as it is for a VoteMax of 1; from 2 on it can be moved.
  _voteNumSlider->SetRange(1, static_cast<float>(std::max(1, _param->VoteMax)));
  // Set silently, since the vote already holds 1 and a notification would only send the same
  // number back through OnChangeVoteNum.
  _voteNumSlider->SetValueWithoutNotify(1);
  _voteNumSlider->SetInteractable(_param->VoteMax > 1);
  Refresh();
}

void ElectEventCharaSelectModal::Init(VoteTerms terms, std::shared_ptr<ElectEventVoteParam> param,
                                      Callback<> onDecide) {
  // Stored before the other Init runs, because the Refresh inside it already words the count with
  // the event's unit. The lines after that call then replace the plain texts with the event's own.
  _terms = std::move(terms);
  Init(_terms->keepers, std::move(param), std::move(onDecide));
  // A choice of a keeper alone also keeps the button label of its template.
  if (IsChoiceOnly()) return;
  _voteMaxText->SetText(
      Localize("ELECT_EVENT_MYPAGE_CHARA_SELECT_VOTE_MAX_TEXT", _terms->itemName, _param->VoteMax));
  if (_voteSettingText) {
    _voteSettingText->SetText(
        Localize("ELECT_EVENT_MYPAGE_CHARA_SELECT_VOTE_MESSAGE", _terms->action));
    _voteSettingText->Object().SetActive(true);
  }
  // With one category the next step is the confirmation.
  SetButtonLabel(
      _decideButton,
      Localize(_terms->categories.size() == 1 ? "OK" : "ELECT_EVENT_MYPAGE_CHARA_SELECT_BUTTON"));
  Refresh();
}

void ElectEventCharaSelectModal::SetLead(const std::string& text) {
  if (_leadText) _leadText->SetText(text);
}

void ElectEventCharaSelectModal::Open(Ref<Component> host) {
  host->StartRoutine(LoadAndShow(this));
}

// Static and given a Ref, since the dialog can be destroyed during a wait. Input is opened again
// before the test for a vanished dialog, so that leaving early does not keep it shut.
Routine ElectEventCharaSelectModal::LoadAndShow(Ref<ElectEventCharaSelectModal> modal) {
  Service<InputGate>().InputNG();
  const PackageTextureChara package;
  std::vector<CharaPickerData> entries;
  for (int code = 1; code <= kKeeperCount; ++code) entries.push_back({code});
  // A package that fails to load costs only the faces; the dialog still goes on to be shown.
  if (co_await LoadPackage({package})) {
    co_await CharaImageManager::FindOrCreate()->Load(package, entries);
  }
  if (modal && modal->_terms) {
    const VoteModalTexts texts = co_await LoadVoteModalTexts(*modal->_terms);
    if (modal) {
      // An empty title or lead leaves the template's words standing. The two phrases below are
      // stored even when empty, and the confirmation, the thanks and the share card read them from
      // the vote later.
      if (!texts.vote_title.empty()) modal->SetTitle(texts.vote_title);
      if (!texts.vote_message.empty()) modal->SetLead(texts.vote_message);
      modal->_param->ConfirmMsg = texts.vote_calling;
      modal->_param->ResultMsg = texts.vote_called;
    }
  }
  Service<InputGate>().InputOK();
  if (!modal) co_return;
  // Init laid the cells out before the faces were loaded, so they are built once more now. Init
  // must have run first, because Refresh reads the shared vote.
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
  // Rounds to the nearest whole number where a bare cast would cut off: 2.9999 becomes 3 and not
  // 2. This holds for positive values, and the slider's range starts at 1.
  _param->SetVoteNum(static_cast<int>(value + 0.5f));
  Refresh();
}

// Both step buttons move the slider and leave the vote alone, so that the change travels through
// OnChangeVoteNum like a drag and the slider, the vote and the text agree.
void ElectEventCharaSelectModal::OnClickMinus() {
  if (_voteNumSlider) _voteNumSlider->SetValue(_voteNumSlider->GetValue() - 1);
}

void ElectEventCharaSelectModal::OnClickPlus() {
  if (_voteNumSlider) _voteNumSlider->SetValue(_voteNumSlider->GetValue() + 1);
}

void ElectEventCharaSelectModal::OnClickDecide() {
  // The same two conditions enable the button in Refresh, so the two places must change together.
  // Without a count it is enough that the pick has given a VoteCharaCd.
  if (IsChoiceOnly() ? !_param->VoteCharaCd.empty() : _param->CanDecide()) _onDecide();
}

void ElectEventCharaSelectModal::OnDestroy() {
  // Find and not FindOrCreate, so that closing the dialog does not create a manager only to
  // dispose of it.
  if (const Ref<CharaImageManager> images = CharaImageManager::Find()) images->Dispose();
}

// Redraws the cells, the name, the count and the button from the shared vote alone. The handlers
// therefore change the vote first and call this afterwards.
void ElectEventCharaSelectModal::Refresh() {
  std::vector<CharaPickerData> cells;
  for (int code = 1; code <= kKeeperCount; ++code) {
    const std::string text = std::to_string(code);
    // One entry with this code is enough. With entries for "2" and "5", all twelve cells are still
    // built, but only those two are marked as open to a vote.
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
      _terms ? Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_6", _param->VoteNum, _terms->unit)
             : Localize("SCENARIO_EVENT_MYPAGE_CHARA_SELECT_VOTE_MESSAGE", _param->VoteNum));
  _decideButton->SetInteractable(_param->CanDecide());
}

void ElectEventVoteCategorySelectModal::Describe(
    Schema<ElectEventVoteCategorySelectModal>& schema) {
  using Self = ElectEventVoteCategorySelectModal;
  schema.Inherit<Modal>();
  schema.Field("_decideButton", &Self::_decideButton);
  schema.Field("_voteCategoryCellList", &Self::_voteCategoryCellList);
  schema.Handler("OnClickClose", &Self::OnClickClose);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
}

void ElectEventVoteCategorySelectModal::Init(VoteTerms terms,
                                             std::shared_ptr<ElectEventVoteParam> param,
                                             Callback<> onDecide, Ref<Component> host) {
  _terms = std::move(terms);
  _param = std::move(param);
  _onDecide = std::move(onDecide);
  // Only the category is reset; the keeper and the count chosen in the step before stay in the
  // shared vote.
  _param->VoteCategoryCd.clear();
  for (size_t index = 0; index < _voteCategoryCellList.size(); ++index) {
    const Ref<Toggle> cell = _voteCategoryCellList[index];
    // The cell's position comes back as the index in OnClickToggle, where it is used directly on
    // the categories, so cells and categories must keep the same order.
    cell->Index = static_cast<int>(index);
    cell->ChangeView(false);
    // With two categories and four cells, cells 0 and 1 are shown and cells 2 and 3 hidden.
    cell->Object().SetActive(index < _terms.categories.size());
    cell->OnClick.AddListener(this, &ElectEventVoteCategorySelectModal::OnClickToggle);
  }
  if (_terms.categories.size() > _voteCategoryCellList.size()) {
    LogWarning("The vote has {} categories, of which {} can be shown", _terms.categories.size(),
               _voteCategoryCellList.size());
  }
  // Nothing is picked yet; OnClickToggle enables the button with the first choice.
  _decideButton->SetInteractable(false);
  host->StartRoutine(LoadAndShow(this, host));
}

Routine ElectEventVoteCategorySelectModal::LoadAndShow(Ref<ElectEventVoteCategorySelectModal> modal,
                                                       Ref<Component> host) {
  Service<InputGate>().InputNG();
  // A copy, because the loop goes on using the terms across waits in which the dialog, and its own
  // `_terms` with it, may be destroyed.
  const VoteTerms terms = modal->_terms;
  const VoteModalTexts texts = co_await LoadVoteModalTexts(terms);
  // The pictures are read one after another. The dialog is tested first in the condition, since
  // the next part reads its list of cells, and the two bounds cover both surplus cells and surplus
  // categories.
  for (size_t index = 0;
       modal && index < modal->_voteCategoryCellList.size() && index < terms.categories.size();
       ++index) {
    const events::VoteCategory& category = terms.categories[index];
    const Ref<Toggle> cell = modal->_voteCategoryCellList[index];
    const Ref<GameObject> name = cell->Object().FindDescendant("Name");
    if (name) name->GetComponent<Text>()->SetText(category.category_name);
    const Sprite picture = co_await events::AssetsLoader::LoadSpriteSync(
        terms.package, *terms.event, terms.categoryPicture(category.category_cd));
    if (!modal) break;
    // Without its picture a category still reads by its name.
    const Ref<GameObject> image = cell->Object().FindDescendant("Picture");
    if (image && picture) SetPicture(image->GetComponent<Image>(), picture);
    if (name) name->SetActive(!picture);
  }
  Service<InputGate>().InputOK();
  // The title and the showing need the dialog, and a host that has gone during the loading also
  // means that nothing is shown.
  if (!modal || !host) co_return;
  if (!texts.category_title.empty()) modal->SetTitle(texts.category_title);
  modal->Show_NoActiveCheck();
}

// Makes separate toggles act as one choice that can be withdrawn. Turning on cell 1 while cell 0
// is on stores the code of category 1 and switches cell 0 off; turning cell 1 off again clears the
// code and disables the button.
void ElectEventVoteCategorySelectModal::OnClickToggle(int index, bool on) {
  if (index < 0 || static_cast<size_t>(index) >= _terms.categories.size()) return;
  const std::string& code = _terms.categories[index].category_cd;
  if (on) {
    _param->VoteCategoryCd = code;
    for (const Ref<Toggle>& other : _voteCategoryCellList) {
      if (other->Index != index) other->ChangeView(false);
    }
  } else if (_param->VoteCategoryCd == code) {
    // Reached only by the cell whose category is chosen, so another cell going off cannot wipe the
    // present choice.
    _param->VoteCategoryCd.clear();
  }
  _decideButton->SetInteractable(!_param->VoteCategoryCd.empty());
}

void ElectEventVoteCategorySelectModal::OnClickDecide() {
  // Repeats the button's condition, so that `onDecide` never runs from here without a category.
  if (_param->VoteCategoryCd.empty()) return;
  CloseDestroy();
  _onDecide();
}

void ElectEventVoteConfirmModal::Describe(Schema<ElectEventVoteConfirmModal>& schema) {
  using Self = ElectEventVoteConfirmModal;
  schema.Inherit<Modal>();
  schema.Field("_confirmText", &Self::_confirmText);
  schema.Handler("OnClickDecide", &Self::OnClickDecide);
  schema.Handler("OnClickCancel", &Self::OnClickCancel);
}

void ElectEventVoteConfirmModal::Init(const ElectEventVoteParam& param, const VoteTerms& terms,
                                      Callback<> onDecide) {
  _onDecide = std::move(onDecide);
  const VoteWords words(terms, param);
  // The two texts take their arguments by position, and the longer one has the category between
  // the name and the count. That is why the case of one category has a key of its own and does not
  // pass an empty name.
  _confirmText->SetText(
      words.oneCategory ? Localize("ELECT_EVENT_MYPAGE_VOTE_CONFIRM_MESSAGE2", words.name,
                                   param.VoteNum, terms.unit, param.ConfirmMsg)
                        : Localize("ELECT_EVENT_MYPAGE_VOTE_CONFIRM_MESSAGE", words.name,
                                   words.category, param.VoteNum, terms.unit, param.ConfirmMsg));
}

void ElectEventVoteConfirmModal::OnClickDecide() {
  CloseDestroy();
  _onDecide();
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
  schema.Handler("OnClickThumbnail", &Self::OnClickThumbnail);
}

void ElectEventVoteResultModal::Init(const PackageTextureChara& package,
                                     const std::vector<events::VoteChara>& voteCharas,
                                     const ElectEventVoteParam& param, Callback<> onDecide) {
  _onDecide = std::move(onDecide);
  // A copy, so that later changes to the shared vote do not alter what is shared from this dialog.
  _voteParam = param;
  // Sharing needs the event's terms, which this form of Init does not set.
  if (_shareButton) _shareButton->SetActive(false);
  _messageText->SetText(Localize("SCENARIO_EVENT_MYPAGE_VOTE_RESULT_MESSAGE",
                                 VoteCharaName(param.CharaCd), param.VoteNum));
  LoadPicture(_thumbnail, package, GetFacePath(param.CharaCd));
  // The name and the face above go by CharaCd, but the message and the voice are looked up by
  // VoteCharaCd. A keeper who is not in the list leaves the comment blank and no voice plays.
  const auto chara =
      std::ranges::find(voteCharas, param.VoteCharaCd, &events::VoteChara::vote_chara_cd);
  if (chara == voteCharas.end()) return _commentText->SetText("");
  _commentText->SetText(chara->message_text);
  if (!chara->voice_cd.empty()) _sourceName = chara->voice_sheet + "/" + chara->voice_cd;
  PlayVoice();
}

void ElectEventVoteResultModal::Init(VoteTerms terms, const ElectEventVoteParam& param,
                                     Callback<> onDecide, Component& host) {
  _terms = std::move(terms);
  _onDecide = std::move(onDecide);
  _voteParam = param;
  const VoteTerms& event = *_terms;
  // Shown only when the template brings a card to draw; OnClickShareButton asks for the same.
  if (_shareButton) _shareButton->SetActive(static_cast<bool>(_shareVote));
  const VoteWords words(event, param);
  _messageText->SetText(words.oneCategory
                            ? Localize("ELECT_EVENT_MYPAGE_VOTE_RESULT_MESSAGE2", words.name,
                                       param.VoteNum, event.unit, param.ResultMsg)
                            : Localize("ELECT_EVENT_MYPAGE_VOTE_RESULT_MESSAGE", words.name,
                                       words.category, param.VoteNum, event.unit, param.ResultMsg));
  events::AssetsLoader::LoadSprite(event.package, *event.event, _thumbnail,
                                   event.keeperCard(param.VoteCharaCd), host);
  const auto chara =
      std::ranges::find(event.keepers, param.VoteCharaCd, &events::VoteChara::vote_chara_cd);
  _commentText->SetText(chara == event.keepers.end() ? "" : chara->message_text);
  // A voice needs both its sheet and its code, joined as "sheet/code". If either is empty the
  // source name is not set here.
  if (chara != event.keepers.end() && !chara->voice_sheet.empty() && !chara->voice_cd.empty()) {
    _sourceName = chara->voice_sheet + "/" + chara->voice_cd;
  }
  PlayVoice();
}

// An empty source name means there is no voice, so both the opening of the dialog and a tap on the
// picture stay silent.
void ElectEventVoteResultModal::PlayVoice() const {
  if (!_sourceName.empty()) Speak(_sourceName);
}

// The callback runs while this dialog is still open, the reverse of the category and confirmation
// dialogs, which close first.
void ElectEventVoteResultModal::OnClickDecide() {
  _onDecide();
  CloseDestroy();
}

void ElectEventVoteResultModal::OnClickShareButton() {
  if (_sharing || !_terms || !_shareVote) return;
  // Set before the routine starts, so that a second tap returns at the guard above until
  // SetShareModal has cleared it.
  _sharing = true;
  StartRoutine(SetShareModal());
}

Routine ElectEventVoteResultModal::SetShareModal() {
  Service<InputGate>().InputNG();
  // Off every canvas, so that only its own camera draws it.
  const auto card = _shareVote.Instantiate<ElectEventShareVoteModal>();
  card->InitShareVote(*_terms, _voteParam);
  co_await card->ShareElect();
  // Both outcomes of ShareElect end the same way: the card is removed if it still exists, input
  // opens and the button works again.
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

void ElectEventShareVoteModal::InitShareVote(VoteTerms terms, const ElectEventVoteParam& param) {
  _terms = std::move(terms);
  _voteParam = param;
}

// Writes the texts at once, waits in turn for the logo, the keeper's card and the style, and only
// then captures the card and passes the file on. It gives false only when the capture throws.
Task<bool> ElectEventShareVoteModal::ShareElect() {
  const VoteTerms& terms = _terms;
  _userName->SetText(Localize("SHARE_VOTE_RESULT_USER_NAME", UserConfig::GetNickname()));
  const VoteWords words(terms, _voteParam);
  // The votes of this vote alone. The total below adds them to those cast before: 10 earlier and 3
  // now read as 13.
  const int votes = _voteParam.VoteNum;
  // Chooses between the phrase for one category and the one for several, with the arguments each
  // takes. The line on the card and the text posted beside it both go through here, so they always
  // agree on the case.
  const auto say = [&](const char* one, const char* many) {
    return words.oneCategory ? Localize(one, words.name, votes, terms.unit, _voteParam.ResultMsg)
                             : Localize(many, words.name, words.category, votes, terms.unit,
                                        _voteParam.ResultMsg);
  };
  _voteNum->SetText(say("SHARE_VOTE_RESULT_MESSAGE2", "SHARE_VOTE_RESULT_MESSAGE"));
  const std::string shareMessage = say("SHARE_VOTE_RESULT_TEXT2", "SHARE_VOTE_RESULT_TEXT");
  // The votes cast before this one, and this one: the page's status may be fresher by now.
  _totalVote->SetText(
      Localize("SHARE_VOTE_RESULT_TOTAL_NUMBER", _voteParam.TotalVoteNum + votes, terms.unit));
  // Every picture is on the card before it is photographed; a missing one stays hidden.
  SetPicture(_eventLogo, co_await events::AssetsLoader::LoadSpriteSync(terms.package, *terms.event,
                                                                       terms.logo));
  SetPicture(_thumbnail,
             co_await events::AssetsLoader::LoadSpriteSync(
                 terms.package, *terms.event, terms.keeperCard(_voteParam.VoteCharaCd)));
  // Of the style only the hash tag is used, in the posted text, so it must have arrived before
  // that text is put together.
  const events::Style style = events::Style::FromFile(
      co_await events::AssetsLoader::LoadStyle(terms.package, *terms.event));
  const std::string text = Localize("SHARE_POST_MESSAGE", _userName->GetText(), shareMessage,
                                    Localize("SHARE_MESSAGE_HASHTAG"), style.hashTag);
  const auto path = TemporaryTextureCapture::DefaultTexturePath();
  try {
    // Capture is expected to report failure by throwing. Catching it here keeps a path without a
    // finished picture from the share sheet, and lets SetShareModal go on to remove the card and
    // open input.
    _tempTexCapture->Capture(path);
  } catch (const std::exception& error) {
    LogError("The vote's card could not be drawn: {}", error.what());
    co_return false;
  }
  AppSocialConnector::ShareImage(text, path);
  co_return true;
}

}  // namespace meridian
