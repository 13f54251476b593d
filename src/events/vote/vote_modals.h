#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/common/models/event_record.h"
#include "events/vote/vote_param.h"
#include "resources/package_catalogue.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Image;
class Slider;
class TemporaryTextureCapture;
class Text;
class Toggle;

/// What a kind of event tells the vote of itself, in plain values: the event's package and the
/// event whose folder in it holds the vote's pictures, whom and in which categories the player
/// votes, and the event's words. A vote that is given none (a scenario event's) speaks with the
/// vote's own texts.
struct VoteTerms {
  PackageDataRequest package;
  std::shared_ptr<const events::EventRecord> event;
  std::vector<events::VoteChara> keepers;
  std::vector<events::VoteCategory> categories;
  /// What the player spends on votes, the unit that counts them spent, and the word for spending.
  std::string itemName;
  std::string unit;
  std::string action;
  /// Paths in the event's folder: its logo, a keeper's card and a category's picture.
  std::string logo;
  std::string (*keeperCard)(const std::string& voteCharaCd) = nullptr;
  std::string (*categoryPicture)(const std::string& categoryCd) = nullptr;
};

/// How an event words its vote dialogs, from its package's "common/meta.json": each empty when
/// the file lacks it.
struct VoteModalTexts {
  static VoteModalTexts FromFile(const std::optional<std::string>& text);

  std::string vote_title;
  std::string vote_message;
  std::string vote_calling;
  std::string vote_called;
  std::string category_title;
};
Task<VoteModalTexts> LoadVoteModalTexts(const VoteTerms& terms);

/// The keeper, the category and the votes of `param`, as the event's terms name them.
struct VoteWords {
  VoteWords(const VoteTerms& terms, const ElectEventVoteParam& param);

  bool oneCategory;
  std::string name;
  std::string category;
};

/// The first step of a vote: whom, and how many votes. It writes the choice into the shared vote
/// and stays open under the steps that follow; a decision only runs `onDecide`. A template
/// without the count of votes is a choice of a keeper alone, with his name shown as picked.
class ElectEventCharaSelectModal : public Modal {
 public:
  static void Describe(Schema<ElectEventCharaSelectModal>& schema);

  /// Every keeper has a cell; only those of `voteCharas` can be picked.
  void Init(std::vector<events::VoteChara> voteCharas, std::shared_ptr<ElectEventVoteParam> param,
            Callback<> onDecide);
  /// The same with an event's terms: its keepers, its words for the tickets and the votes, and
  /// the title and lead of its package's texts, which also give the vote its phrases.
  void Init(VoteTerms terms, std::shared_ptr<ElectEventVoteParam> param, Callback<> onDecide);
  /// Reads the keepers' faces on `host`, since the hidden dialog runs nothing, and then shows.
  void Open(Ref<Component> host);
  void OnClickClose() { CloseDestroy(); }
  void OnClickMinus();
  void OnClickPlus();
  /// In place of the template's words above the keepers, as a kind of event calls its votes.
  void SetLead(const std::string& text);
  void OnSelectedToggleExclusion(int charaCd);
  void OnChangeVoteNum(float value);
  void OnClickDecide();
  void OnDestroy() override;

 private:
  static Routine LoadAndShow(Ref<ElectEventCharaSelectModal> modal);
  void Refresh();

  bool IsChoiceOnly() const { return !_voteNumSlider; }

  Ref<Text> _voteSettingText;
  Ref<Text> _voteMaxText;
  Ref<Text> _totalVoteText;
  Ref<Text> _voteNumText;
  Ref<Slider> _voteNumSlider;
  Ref<Text> _selectedNameText;
  Ref<Text> _leadText;
  Ref<Button> _decideButton;
  std::vector<events::VoteChara> _voteCharas;
  std::shared_ptr<ElectEventVoteParam> _param;
  Callback<> _onDecide;
  /// The event's, for its texts; none for a vote that speaks with its own.
  std::optional<VoteTerms> _terms;
};

/// A vote's second step: in which category. It closes itself before `onDecide`.
class ElectEventVoteCategorySelectModal : public Modal {
 public:
  static void Describe(Schema<ElectEventVoteCategorySelectModal>& schema);

  /// Reads the categories' pictures and the title on `host`, and then shows.
  void Init(VoteTerms terms, std::shared_ptr<ElectEventVoteParam> param, Callback<> onDecide,
            Ref<Component> host);
  void OnClickClose() { CloseDestroy(); }
  void OnClickDecide();

 private:
  static Routine LoadAndShow(Ref<ElectEventVoteCategorySelectModal> modal, Ref<Component> host);
  void OnClickToggle(int index, bool on);

  Ref<Button> _decideButton;
  /// One for each category, in order; those beyond the categories are hidden.
  std::vector<Ref<Toggle>> _voteCategoryCellList;
  VoteTerms _terms;
  std::shared_ptr<ElectEventVoteParam> _param;
  Callback<> _onDecide;
};

/// A vote's last question: the keeper, the category and the votes, in the event's words. It closes
/// itself before `onDecide`; a cancel leaves the steps below it open.
class ElectEventVoteConfirmModal : public Modal {
 public:
  static void Describe(Schema<ElectEventVoteConfirmModal>& schema);

  void Init(const ElectEventVoteParam& param, const VoteTerms& terms, Callback<> onDecide);
  void OnClickDecide();
  void OnClickCancel() { CloseDestroy(); }

 private:
  Ref<Text> _confirmText;
  Callback<> _onDecide;
};

/// The thanks of the keeper voted for, in his voice. Its button runs `onDecide` and closes it.
class ElectEventVoteResultModal : public Modal {
 public:
  static void Describe(Schema<ElectEventVoteResultModal>& schema);

  /// `package`, loaded, holds the keepers' faces.
  void Init(const PackageTextureChara& package, const std::vector<events::VoteChara>& voteCharas,
            const ElectEventVoteParam& param, Callback<> onDecide);
  /// The same with an event's terms: the thanks name the category in the event's words, and the
  /// keeper's picture is his card of the event's package, loaded, read on `host`.
  void Init(VoteTerms terms, const ElectEventVoteParam& param, Callback<> onDecide,
            Component& host);
  void OnClickDecide();
  void OnClickThumbnail() { PlayVoice(); }
  void OnClickShareButton();

 private:
  Routine SetShareModal();
  void PlayVoice() const;

  Ref<Image> _thumbnail;
  Ref<Text> _messageText;
  Ref<Text> _commentText;
  Ref<GameObject> _shareButton;
  Template _shareVote;
  Callback<> _onDecide;
  ElectEventVoteParam _voteParam;
  /// The event's, which can share the vote; none for a vote that speaks with its own texts.
  std::optional<VoteTerms> _terms;
  std::string _sourceName;
  bool _sharing = false;
};

/// A card of one vote, drawn off screen: the event's logo, the keeper, the player's name and her
/// votes. It is photographed only once every picture on it has arrived, and the photograph goes to
/// the share sheet with a text of the vote.
class ElectEventShareVoteModal : public Component {
 public:
  static void Describe(Schema<ElectEventShareVoteModal>& schema);

  void InitShareVote(VoteTerms terms, const ElectEventVoteParam& param);
  /// True when the card was written and handed on.
  Task<bool> ShareElect();

 private:
  Ref<Image> _eventLogo;
  Ref<Image> _thumbnail;
  Ref<Text> _userName;
  Ref<Text> _voteNum;
  Ref<Text> _totalVote;
  Ref<TemporaryTextureCapture> _tempTexCapture;
  VoteTerms _terms;
  ElectEventVoteParam _voteParam;
};

/// The name of a keeper by his code, as the character picker calls him.
std::string VoteCharaName(const std::string& charaCd);

}  // namespace meridian
