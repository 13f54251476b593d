#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "scenes/collection/saved_stories/saved_story.h"
#include "ui/views/paged_grid_view.h"
#include "ui/views/tab_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collection {

class SavedStoryPagingListViewController;

/// The stories of one tab.
struct SavedStoryTabContent {
  std::vector<SavedStory> SavedStories;
};

/// One of the two tabs; it hands its stories to its list.
class SavedStoryTabView : public TabView<SavedStoryTabContent> {
 public:
  static void Describe(Schema<SavedStoryTabView>& schema);

  void UpdateContent(const SavedStoryTabContent& content) override;
  Ref<SavedStoryPagingListViewController> GetList() const { return _list; }

 private:
  Ref<SavedStoryPagingListViewController> _list;
};

/// The main stories (prologue, premium, his point of view), owned or not, and the others that
/// are owned.
class SavedStoryTabViewController : public TabViewController<SavedStoryTabContent> {
 public:
  enum class TabType { Main, Sub };

  static void Describe(Schema<SavedStoryTabViewController>& schema);

  void SetData(const std::vector<SavedStory>& stories, const std::string& charaCode);
  /// The same stories once more, after one was read: each list keeps its filters and its page.
  void UpdateStories(const std::vector<SavedStory>& stories);
  void SelectCharaPicker(const std::string& code) { SelectCharaToTabViews(code); }
  /// Brings the tab to the front; an index past the tabs changes nothing.
  void SwitchTab(int index);

 private:
  void OnClickTab(int index) override;
  void SelectCharaToTabViews(const std::string& code);

  std::vector<Ref<GameObject>> _panels;
};

/// One tab's list: pages of 20, all stories or the unlocked ones, the keeper's filter, and how
/// many of his are owned.
class SavedStoryPagingListViewController : public PagedGridView<SavedStory> {
 public:
  static constexpr int ListMaxCountPerPage = 20;

  static void Describe(Schema<SavedStoryPagingListViewController>& schema);

  /// Keeps the page that shows, or the last one when fewer are left.
  void SetData(std::vector<SavedStory> stories);
  /// True for the unlocked stories only.
  void OnRefineUnlockedButton(bool refineFlg);
  void OnSelectChara(const std::string& charaCode);
  void RevertList() { OnRefineUnlockedButton(false); }
  void ShowUnlocked() { OnRefineUnlockedButton(true); }

  const std::vector<SavedStory>& GetListDataSource() const { return _listDataSource; }

 private:
  /// Filters, and returns to the first page unless told otherwise.
  void UpdateListData(bool toFirstPage = true);

  Ref<Button> _refineAllButton;
  Ref<Button> _refineUnlockedButton;
  Ref<Text> _textCount;
  bool _isOnlyTotalNumber = false;
  std::vector<SavedStory> _listDataSource;
  bool _showAllFlag = true;
  std::string _selectCharaCode = SavedStory::SelectAll;
};

/// One row: a book, open when the story is owned, its title, how it is obtained, and its marks.
class SavedStoryListViewinPagingViewCell : public PagedGridCell<SavedStory> {
 public:
  static void Describe(Schema<SavedStoryListViewinPagingViewCell>& schema);

  void UpdateContent(const SavedStory& story) override;
  void OnReadButton();

 private:
  Ref<Image> _icomImage;
  Sprite _spriteOpenBook;
  Sprite _spriteCloseBook;
  Ref<GameObject> _unreadImage;
  Ref<GameObject> _notGetImage;
  Ref<Text> _titleText;
  Ref<Text> _infoText;
  Ref<Button> _readButton;
  SavedStory _story;
};

}  // namespace meridian::collection
