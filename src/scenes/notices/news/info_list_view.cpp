#include "scenes/notices/news/info_list_view.h"

#include "platform/text/text.h"
#include "scenes/notices/news/news_marks.h"
#include "scenes/notices/news/news_modal.h"

namespace meridian {

MERIDIAN_COMPONENT(InfoListViewController);
MERIDIAN_COMPONENT(InfoListViewCell);

void InfoListViewController::Describe(Schema<InfoListViewController>& schema) {
  schema.Inherit<ListViewBase>();
  schema.Optional("_nothingText", &InfoListViewController::_nothingText);
  schema.Handler("OnButton", &InfoListViewController::OnButton);
}

void InfoListViewController::Bind(News model, Ref<NewsModal> modal) {
  _posts = std::move(model.posts);
  _modal = modal;
  if (_nothingText) _nothingText->SetActive(_posts.empty());
  UpdateContents();
  _setUpDone = true;
}

void InfoListViewController::OnButton(Ref<GameObject> row) {
  if (_modal->IsShowing()) return;
  News::Post& post = _posts.at(row->GetComponent<InfoListViewCell>()->GetDataIndex());
  _modal->Init(post);
  _modal->Show();
  post.Readed = true;
  UpdateContents();
}

void InfoListViewController::DisableNewMark(const News::Post& read) {
  for (News::Post& post : _posts) {
    if (post.Code == read.Code) post.Readed = true;
  }
  UpdateContents();
}

void InfoListViewCell::Describe(Schema<InfoListViewCell>& schema) {
  schema.Field("_marks", &InfoListViewCell::_marks);
  schema.Field("_descriptionLabel", &InfoListViewCell::_descriptionLabel);
}

void InfoListViewCell::UpdateContent(const News::Post& post) {
  _marks->Show(post);
  _descriptionLabel->SetText(post.Title);
}

}  // namespace meridian
