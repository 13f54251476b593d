#include "scenes/notices/news/news_modal.h"

#include "net/request_www.h"
#include "scenes/notices/news/news_marks.h"
#include "scenes/notices/web_view/article.h"
#include "scenes/notices/web_view/hb_web_view_object.h"

namespace meridian {

MERIDIAN_COMPONENT(NewsModal);

void NewsModal::Describe(Schema<NewsModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_hbWebView", &NewsModal::_hbWebView);
  schema.Field("_marks", &NewsModal::_marks);
}

void NewsModal::Init(const News::Post& post) {
  if (_isOpen) return;
  _isOpen = true;
  _readPostData = post;
  _marks->Show(post);
  SetTitle(post.Title);
  OpenArticle(_hbWebView, "news", post.Body, this);
  if (!post.Readed) RequestWWW(RequestData::User({{"news/read", {{"id", post.ID}}}}), {}).Request();
}

void NewsModal::RemoveWebview() {
  _isOpen = false;
  _hbWebView->SetVisibility(false);
}

}  // namespace meridian
