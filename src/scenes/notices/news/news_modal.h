#pragma once

#include "scenes/notices/news/news.h"
#include "ui/modal.h"

namespace meridian {

class HBWebViewObject;
class NewsMarks;

/// One post in full: "Prefabs/NewsModal". Its owner answers `OnClick` with `RemoveWebview` and
/// `Close`, and may then open another post in it.
class NewsModal : public Modal {
 public:
  static void Describe(Schema<NewsModal>& schema);

  /// Tells the server when the post was unread. Ignored while a post is open.
  void Init(const News::Post& post);
  void RemoveWebview();
  const News::Post& GetReadPostData() const { return _readPostData; }

 private:
  Ref<HBWebViewObject> _hbWebView;
  Ref<NewsMarks> _marks;
  bool _isOpen = false;
  News::Post _readPostData;
};

}  // namespace meridian
