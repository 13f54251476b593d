#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "story/content/chapters/letter.h"
#include "ui/views/paged_grid_view.h"
#include "ui/views/tab_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collection {

class ModalLetterPopupController;

/// Twenty letters a page, all or the unread ones only, of one keeper or all.
class LetterPagingListViewController : public PagedGridView<std::shared_ptr<Letter>> {
 public:
  static constexpr int ListMaxCountPerPage = 20;

  static void Describe(Schema<LetterPagingListViewController>& schema);
  /// A letter's keeper and read state, combined.
  static ListFilter<std::shared_ptr<Letter>> MakeFilter(bool showAll, std::string charaCode);

  void SetData(std::vector<std::shared_ptr<Letter>> letters);
  void OnSelectChara(std::string code);
  void OnRefineUnreadButton(bool refineFlg);

 private:
  void OnRefineAll() { OnRefineUnreadButton(false); }
  void OnRefineUnread() { OnRefineUnreadButton(true); }
  void UpdateListData();

  Ref<Button> _refineAllButton;
  Ref<Button> _refineUnreadButton;
  bool _showAllFlag = true;
  std::string _selectCharaCode = "0";
};

/// One letter: its title, its sender, when it came and how.
class LetterListViewinPagingViewCell : public PagedGridCell<std::shared_ptr<Letter>> {
 public:
  static void Describe(Schema<LetterListViewinPagingViewCell>& schema);

  void UpdateContent(const std::shared_ptr<Letter>& letter) override;
  void OnReadButton();

 private:
  Ref<Image> _unreadImage;
  Ref<Text> _titleText;
  Ref<Text> _infoText;
  std::shared_ptr<Letter> _letter;
};

/// The letters of the main story and those of the events, a tab each.
class LetterTabViewController : public TabBarBase {
 public:
  static void Describe(Schema<LetterTabViewController>& schema);

  void SetData(const std::vector<std::shared_ptr<Letter>>& letters, const std::string& charaCode);
  void SelectCharaPicker(const std::string& code);
  void ChangeTab(int index) { OnSelectTab(index); }

 protected:
  void OnClickTab(int index) override;

 private:
  std::vector<Ref<GameObject>> _pages;
  std::vector<Ref<LetterPagingListViewController>> _lists;
};

class LetterTabView : public TabViewBase {};

/// The letters that the keepers have written to the player.
class CollectionLetterSceneController : public Component {
 public:
  static void Describe(Schema<CollectionLetterSceneController>& schema);

  void OnSelectCharaButton();
  void SelectCharaPicker(const std::string& code);
  void OnReadLetterButton(std::shared_ptr<Letter> letter);

 private:
  Routine Start() override;
  Routine ReadLetter(std::shared_ptr<Letter> letter);

  Ref<LetterTabViewController> _tabView;
  Ref<Image> _imageFilter;
  Template _modalLetterPrefab;
  Ref<ModalLetterPopupController> _modalLetter;

  std::vector<std::shared_ptr<Letter>> _letters;
  std::vector<std::string> _charaCodes;
  PackageTextureChara _packageChara;
  std::string _playerName;
  std::string _selectCharaCode = "0";
};

}  // namespace meridian::collection
