#pragma once

#include <string>
#include <vector>

#include "core/actions/action_runner.h"
#include "core/presents/present_pictures.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/friend/common/panel_tab_view.h"
#include "scenes/mission/panel/panelmission.h"
#include "ui/modal.h"
#include "ui/views/grid_view.h"

namespace meridian {

class Image;
class PanelmissionContents;
class Text;

/// The pictures of the scene's packages, all loaded before a page is built.
struct PanelmissionPackages {
  PackageTexturePanelmission panelmission;
  PresentPictures presents;
  PackageTextureChara chara;
  PackageVoiceCommon voice;

  Routine LoadPresentThumbnail(Ref<Image> image, const PresentInfo& present) const;
  Routine LoadCharaThumbnail(Ref<Image> image, const std::string& charaCode) const;
  Routine LoadBoardPicture(Ref<Image> image, const Panelmission& board,
                           const std::string& name) const;
};

struct PanelmissionGridViewModel {
  panelmission::Panel Panel;
  panelmission::Status Status;
  Sprite Texture;
  Sprite BlinkTexture;
  Sprite CompleteTexture;
};

class PanelmissionGridView : public GridViewController<PanelmissionGridViewModel> {
 public:
  void Clear() { _gridData.clear(); }
  void Add(PanelmissionGridViewModel model) { _gridData.push_back(std::move(model)); }
  /// Takes the statuses of the page's map, and redraws every cell.
  void Refresh(const PanelmissionStatus& status);

 protected:
  const std::vector<PanelmissionGridViewModel>& GetData() override { return _gridData; }

 private:
  std::vector<PanelmissionGridViewModel> _gridData;
};

/// A panel: its picture, and the frame that tells whether it waits to be opened or was opened.
class PanelmissionGridViewCell : public GridViewCell<PanelmissionGridViewModel> {
 public:
  static void Describe(Schema<PanelmissionGridViewCell>& schema);

  void UpdateContent(const PanelmissionGridViewModel& model) override;

 private:
  void OnClick();

  Ref<Image> _image;
  Ref<Image> _blink;
  Ref<Image> _complete;
  Ref<PanelmissionContents> _contents;
  PanelmissionGridViewModel _vm;
  bool _pulsing = false;
};

/// A panel that is still to be done: what it asks, what it gives, and a way to go and do it.
class PanelInfoModal : public Modal {
 public:
  static void Describe(Schema<PanelInfoModal>& schema);

  Ref<Image> _label;
  Ref<Text> _panelDescription;
  Ref<Image> _presentIcon;
  Ref<Text> _presentText;
  Ref<GameObject> _actionButton;
  Ref<Text> _actionButtonText;
  /// The screen on which the action runs.
  Ref<Component> _root;
  Option<ActionRunner::Parameter> _actionParameter;

 private:
  void OnClickActionButton();
};

/// The partner's congratulations on a panel, and its present.
class PanelClearModal : public Modal {
 public:
  static void Describe(Schema<PanelClearModal>& schema);

  void PlayVoice() const;

  std::string _charaCode;
  std::string _voiceSheetAndCue;
  Ref<Image> _missionClearCongratulationImage;
  Ref<Image> _charaIcon;
  Ref<Text> _charaMessage;
  Ref<Image> _presentIcon;
  Ref<Text> _presentText;

 private:
  void OnCloseButton();
};

/// The same for the whole board, with its picture of celebration.
class PanelCompleteModal : public PanelClearModal {
 public:
  static void Describe(Schema<PanelCompleteModal>& schema);

  Ref<Image> _congratulationImage;
};

/// One board's page.
class PanelmissionContents : public Component {
 public:
  static constexpr char PresentReceiveSECue[] = "2006";
  static constexpr char PresentReceiveSESheetAndCue[] = "BUILDIN_SE/2006";

  static void Describe(Schema<PanelmissionContents>& schema);

  Routine Initialize(Panelmission board, PanelmissionStatus status,
                     const PanelmissionPackages* packages, const PanelmissionDatabase* database);
  void OnClickCell(const panelmission::Panel& panel);

 private:
  Routine OpenInfo(panelmission::Panel panel);
  Routine OpenClear(panelmission::Panel panel);
  Routine OpenComplete();
  void PlayReceiveSound(Ref<PanelClearModal> modal);
  void OnClickHelpButton();

  Ref<Image> _mainImage;
  Ref<Image> _completeFrame;
  Ref<GameObject> _timeLabel;
  Ref<Text> _timeText;
  Ref<PanelmissionGridView> _gridView;
  Template _panelInfoModal;
  Template _panelClearModal;
  Template _panelCompleteModal;
  Template _helpModal;

  Panelmission _panelmission;
  PanelmissionStatus _status;
  const PanelmissionPackages* _packages = nullptr;
  const PanelmissionDatabase* _database = nullptr;
  Subscription _soundListener;
};

/// Tab 0 holds the newcomers' board, tab 1 the campaign's.
class PanelmissionTabView : public PanelTabViewController {
 public:
  static void Describe(Schema<PanelmissionTabView>& schema) {
    schema.Inherit<PanelTabViewController>();
  }

 protected:
  std::vector<std::string> TitleKeys() const override {
    return {"PANELMISSION_TAB_NEWCOMMER", "PANELMISSION_TAB_CAMPAIGN"};
  }
};

/// The panel mission boards.
class PanelmissionSceneController : public Component {
 public:
  static void Describe(Schema<PanelmissionSceneController>& schema);

 private:
  Routine Start() override;
  Routine SetUpContents(const Panelmission& board, Ref<PanelmissionContents> page);

  Ref<PanelmissionContents> _newcommer;
  Ref<PanelmissionContents> _campaign;
  Ref<PanelmissionTabView> _tabview;
  Ref<GameObject> _emptyNotice;
  Ref<GameObject> _campaignBoard;
  Ref<GameObject> _campaignEmpty;

  PanelmissionPackages _packages;
  PanelmissionDatabase _database;
};

}  // namespace meridian
