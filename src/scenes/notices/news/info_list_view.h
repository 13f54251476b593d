#pragma once

#include "scenes/notices/news/news.h"
#include "ui/views/list_view.h"

namespace meridian {

class NewsMarks;
class NewsModal;
class Text;

/// The posts of one tab.
class InfoListViewController : public ListViewController<News::Post> {
 public:
  static void Describe(Schema<InfoListViewController>& schema);

  /// A tapped post opens in `modal`.
  void Bind(News model, Ref<NewsModal> modal);
  bool IsSetUpDone() const { return _setUpDone; }
  void DisableNewMark(const News::Post& read);

 private:
  const std::vector<News::Post>& GetData() override { return _posts; }
  void OnButton(Ref<GameObject> row);

  Ref<GameObject> _nothingText;
  Ref<NewsModal> _modal;
  std::vector<News::Post> _posts;
  bool _setUpDone = false;
};

class InfoListViewCell : public ListViewCell<News::Post> {
 public:
  static void Describe(Schema<InfoListViewCell>& schema);

  void UpdateContent(const News::Post& post) override;

 private:
  Ref<NewsMarks> _marks;
  Ref<Text> _descriptionLabel;
};

}  // namespace meridian
