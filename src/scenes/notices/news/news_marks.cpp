#include "scenes/notices/news/news_marks.h"

#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(NewsMarks);

void NewsMarks::Describe(Schema<NewsMarks>& schema) {
  schema.Field("_newImage", &NewsMarks::_newImage);
  schema.Field("_ribbonEvent", &NewsMarks::_ribbonEvent);
  schema.Field("_ribbonImportant", &NewsMarks::_ribbonImportant);
  schema.Field("_ribbonOther", &NewsMarks::_ribbonOther);
  schema.Field("_dateLabel", &NewsMarks::_dateLabel);
}

void NewsMarks::Show(const News::Post& post) {
  _newImage->SetActive(!post.Readed);
  _ribbonEvent->SetActive(post.Category == NewsCategory::Event);
  _ribbonImportant->SetActive(post.Category == NewsCategory::Important);
  _ribbonOther->SetActive(post.Category == NewsCategory::Other);
  _dateLabel->SetText(post.PublishDateString());
}

}  // namespace meridian
