/*
 * Declares the row, list and tab types of the event screen. The list view fills its rows from
 * `Banner` values and the tab controller fills its tabs from titles. Tabs and pages are tied
 * together by nothing but a shared index.
 */
#pragma once

#include "scenes/home/event_top/event_top_banner.h"
#include "ui/views/data_view.h"
#include "ui/views/tab_view.h"

namespace meridian {

class HlRoundBannerRequest;
class Image;

namespace event_top {

class ImageLoader;

class EventTopCell : public ListViewCell<Banner> {
 public:
  static void Describe(Schema<EventTopCell>& schema);

  void UpdateContent(const Banner& banner) override;

 private:
  void ShowNormal(const Banner& banner);
  void ShowPromotion(const Banner& banner);
  void OnPressContents();

  Ref<HlRoundBannerRequest> _hlRoundBannerRequest;
  Ref<ImageLoader> _imageLoader;
  Ref<GameObject> _normal;
  Ref<Image> _image;
  Ref<Text> _description;
  Ref<Text> _limitText;
  Ref<Text> _inSessionText;
  Ref<GameObject> _bannerAppealAnim01;
  Ref<GameObject> _bannerAppealAnim02;
  Ref<GameObject> _round;
  Ref<Image> _roundImage;
  Ref<Text> _roundText;
  // The action of the banner now in the row; each `UpdateContent` replaces it.
  Banner::SceneData _scene;
  // Set only for a promotion picture, and stopped when the row is refilled.
  RoutineHandle _download;
};

class EventTopListView : public DataListView<Banner> {
 public:
  static void Describe(Schema<EventTopListView>& schema);

  void Show(std::vector<Banner> banners);

 private:
  Ref<GameObject> _emptyNotice;
};

struct EventTopTabContent {
  std::string Title;
};

class EventTopTabView : public TabView<EventTopTabContent> {
 public:
  void UpdateContent(const EventTopTabContent& content) override;
};

/// Shows one of the pages, which are in the order of the tabs.
class EventTopTabViewController : public TabViewController<EventTopTabContent> {
 public:
  static void Describe(Schema<EventTopTabViewController>& schema);

  void ChangeTab(int index) { OnSelectTab(index); }

 private:
  Routine Start() override;
  void OnClickTab(int index) override;

  // One page for each title pushed in `Start`, in the same order.
  std::vector<Ref<GameObject>> _pages;
};

}  // namespace event_top
}  // namespace meridian
