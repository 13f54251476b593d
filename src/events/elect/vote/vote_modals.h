#pragma once

#include <memory>
#include <vector>

#include "events/common/models/event_record.h"
#include "events/elect/elect_mst.h"
#include "events/elect/vote/vote_param.h"
#include "resources/package_catalogue.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Image;
class Slider;
class TemporaryTextureCapture;
class Text;

/// The first step of a vote: whom, and how many votes. It writes the choice into the shared vote
/// and stays open under the steps that follow; a decision only runs `onDecide`. A template
/// without the vote's count is a choice of a keeper alone, with his name shown as picked.
class ElectEventCharaSelectModal : public Modal {
 public:
  static void Describe(Schema<ElectEventCharaSelectModal>& schema);

  /// Every keeper has a cell; only those of `voteCharas` can be picked.
  void Init(std::vector<events::VoteChara> voteCharas, std::shared_ptr<ElectEventVoteParam> param,
            Callback<> onDecide);
  /// Reads the keepers' faces on `host`, since the hidden dialog runs nothing, and then shows.
  void Open(Ref<Component> host);
  void OnClickClose() { CloseDestroy(); }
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
};

/// The thanks of the keeper voted for, in his voice. Its button runs `onDecide` and closes it.
class ElectEventVoteResultModal : public Modal {
 public:
  static void Describe(Schema<ElectEventVoteResultModal>& schema);

  /// `package`, loaded, holds the keepers' faces.
  void Init(const PackageTextureChara& package, const std::vector<events::VoteChara>& voteCharas,
            const ElectEventVoteParam& param, Callback<> onDecide);
  /// Shows the share button, which posts a card of this vote drawn from these packages, loaded.
  void EnableShare(const PackageTextureElectEvent& package, const PackageTextureChara& charas,
                   ElectMst::EventPtr mst);
  void OnClickDecide();
  void OnClickShareButton();

 private:
  Routine SetShareModal();

  Ref<Image> _thumbnail;
  Ref<Text> _messageText;
  Ref<Text> _commentText;
  Ref<GameObject> _shareButton;
  Template _shareVote;
  Callback<> _onDecide;
  ElectEventVoteParam _voteParam;
  PackageTextureElectEvent _electEventPackage;
  PackageTextureChara _charaPackage;
  ElectMst::EventPtr _electEventMst;
  bool _sharing = false;
};

/// A card of one vote, drawn off screen: the event's logo, the keeper, the player's name and her
/// votes. It is photographed only once every picture on it has arrived, and the photograph goes to
/// the share sheet with a text of the vote.
class ElectEventShareVoteModal : public Component {
 public:
  static void Describe(Schema<ElectEventShareVoteModal>& schema);

  void InitShareVote(const PackageTextureElectEvent& package, const PackageTextureChara& charas,
                     ElectMst::EventPtr mst, const ElectEventVoteParam& param);
  /// True when the card was written and handed on.
  Task<bool> ShareElect();

 private:
  Ref<Image> _eventLogo;
  Ref<Image> _thumbnail;
  Ref<Text> _userName;
  Ref<Text> _voteNum;
  Ref<Text> _totalVote;
  Ref<TemporaryTextureCapture> _tempTexCapture;
  PackageTextureElectEvent _electEventPackage;
  PackageTextureChara _charaPackage;
  ElectMst::EventPtr _electEventMst;
  ElectEventVoteParam _voteParam;
};

/// The name of a keeper by his code, as the character picker calls him.
std::string VoteCharaName(const std::string& charaCd);

}  // namespace meridian
