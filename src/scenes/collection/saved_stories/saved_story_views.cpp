/*
 * Shows saved stories in tabs, each with a paged list that can be narrowed to one keeper or to
 * owned stories. The tab controller splits the stories into main and sub, each tab hands its share
 * to its list, and the list sorts, filters and counts them for its rows. A press on a row's read
 * button goes the other way, up to the scene controller above it.
 */
#include "scenes/collection/saved_stories/saved_story_views.h"

#include <algorithm>

#include "foundation/engine/game_object_extension.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/collection/saved_stories/collection_saved_story_scene_controller.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(SavedStoryTabView);
MERIDIAN_COMPONENT(SavedStoryTabViewController);
MERIDIAN_COMPONENT(SavedStoryPagingListViewController);
MERIDIAN_COMPONENT(SavedStoryListViewinPagingViewCell);

void SavedStoryTabView::Describe(Schema<SavedStoryTabView>& schema) {
  schema.Inherit<TabViewBase>();
  schema.Field("_list", &SavedStoryTabView::_list);
}

void SavedStoryTabView::UpdateContent(const SavedStoryTabContent& content) {
  _list->SetData(content.SavedStories);
}

void SavedStoryTabViewController::Describe(Schema<SavedStoryTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_panels", &SavedStoryTabViewController::_panels);
}

void SavedStoryTabViewController::SetData(const std::vector<SavedStory>& stories,
                                          const std::string& charaCode) {
  // Stories go in first and keep the old page; picking the keeper then filters them and turns each
  // list to its first page, which UpdateStories() alone does not do.
  UpdateStories(stories);
  SelectCharaToTabViews(charaCode);
}

void SavedStoryTabViewController::UpdateStories(const std::vector<SavedStory>& stories) {
  SavedStoryTabContent main;
  SavedStoryTabContent sub;
  for (const SavedStory& story : stories) {
    // A main story is kept even when not owned, while another must be owned. Of one locked main
    // story, one owned other and one locked other, main gets the first, sub the second, and the
    // third is dropped.
    if (story.MainFlag()) {
      main.SavedStories.push_back(story);
    } else if (story.GetFlag) {
      sub.SavedStories.push_back(story);
    }
  }
  tabDatas = {std::move(main), std::move(sub)};
  // Gives one entry per tab: with a single tab the sub stories are cut off, with three the third
  // gets an empty list.
  tabDatas.resize(GetTabCount());
  UpdateContents();
}

void SavedStoryTabViewController::SwitchTab(int index) {
  if (index >= 0 && index < GetTabCount()) OnSelectTab(index);
}

void SavedStoryTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  tabViews.at(index)->SetAsLastSibling();
  // The same index reads _panels and tabViews, so both must list the tabs in the same order.
  ShowOnly(_panels, index);
}

void SavedStoryTabViewController::SelectCharaToTabViews(const std::string& code) {
  // Tabs in the background are filtered too, so a later switch shows the same keeper. Each tab
  // object must carry a SavedStoryTabView with its list set.
  for (const Ref<GameObject>& tab : tabViews) {
    tab->GetComponent<SavedStoryTabView>()->GetList()->OnSelectChara(code);
  }
}

void SavedStoryPagingListViewController::Describe(
    Schema<SavedStoryPagingListViewController>& schema) {
  using Self = SavedStoryPagingListViewController;
  schema.Inherit<PagedGridViewBase>();
  schema.Field("_refineAllButton", &Self::_refineAllButton);
  schema.Field("_refineUnlockedButton", &Self::_refineUnlockedButton);
  schema.Field("_textCount", &Self::_textCount);
  schema.Optional("_isOnlyTotalNumber", &Self::_isOnlyTotalNumber);
  schema.Handler("RevertList", &Self::RevertList);
  schema.Handler("ShowUnlocked", &Self::ShowUnlocked);
}

void SavedStoryPagingListViewController::SetData(std::vector<SavedStory> stories) {
  SortSavedStories(stories);
  _listDataSource = std::move(stories);
  // The same stories again, after one of them was read, show the page it was read from.
  UpdateListData(/*toFirstPage=*/false);
}

void SavedStoryPagingListViewController::OnRefineUnlockedButton(bool refineFlg) {
  // With refineFlg true, _showAllFlag turns false: the all button can be pressed, and the unlocked
  // button, whose mode is now in force, cannot.
  _showAllFlag = !refineFlg;
  _refineAllButton->SetInteractable(refineFlg);
  _refineUnlockedButton->SetInteractable(_showAllFlag);
  UpdateListData();
}

void SavedStoryPagingListViewController::OnSelectChara(const std::string& charaCode) {
  _selectCharaCode = charaCode;
  UpdateListData();
}

void SavedStoryPagingListViewController::UpdateListData(bool toFirstPage) {
  _refineAllButton->SetInteractable(!_showAllFlag);
  _refineUnlockedButton->SetInteractable(_showAllFlag);
  List().SetItems(_listDataSource);
  // The filter holds copies of the flag and the keeper code, so a change to either takes effect
  // when this method runs again.
  List().SetFilter({"", [showAll = _showAllFlag, chara = _selectCharaCode](const SavedStory& s) {
                      return (showAll || s.GetFlag) && s.MatchesChara(chara);
                    }});
  if (toFirstPage) List().TurnTo(0);
  Show();
  // Counted over the whole source list for the chosen keeper, so the unlocked filter does not
  // change the number.
  _textCount->SetText(
      SavedStoryCount::Of(_listDataSource, _selectCharaCode).Format(_isOnlyTotalNumber));
}

void SavedStoryListViewinPagingViewCell::Describe(
    Schema<SavedStoryListViewinPagingViewCell>& schema) {
  using Self = SavedStoryListViewinPagingViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_icomImage", &Self::_icomImage);
  schema.Field("_spriteOpenBook", &Self::_spriteOpenBook);
  schema.Field("_spriteCloseBook", &Self::_spriteCloseBook);
  schema.Field("_unreadImage", &Self::_unreadImage);
  schema.Field("_notGetImage", &Self::_notGetImage);
  schema.Field("_titleText", &Self::_titleText);
  schema.Field("_infoText", &Self::_infoText);
  schema.Field("_readButton", &Self::_readButton);
  schema.Handler("OnReadButton", &Self::OnReadButton);
}

void SavedStoryListViewinPagingViewCell::UpdateContent(const SavedStory& story) {
  _story = story;
  _icomImage->SetSprite(story.GetFlag ? _spriteOpenBook : _spriteCloseBook);
  _titleText->SetText(story.Title);
  _infoText->SetText(story.GetSituation);
  // An owned story shows the unread mark until it is read; one not owned shows the other mark
  // instead, whatever its ReadFlag says.
  _unreadImage->SetActive(story.GetFlag && !story.ReadFlag);
  _notGetImage->SetActive(!story.GetFlag);
  _readButton->SetInteractable(story.GetFlag);
}

void SavedStoryListViewinPagingViewCell::OnReadButton() {
  // Hidden at once, without waiting for a new list to arrive.
  _unreadImage->SetActive(false);
  if (const auto scene = Object().GetComponentInParent<CollectionSavedStorySceneController>()) {
    scene->OnReadSaveStoryButton(_story);
  }
}

}  // namespace meridian::collection
