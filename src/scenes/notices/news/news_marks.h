#pragma once

#include "platform/scene/templates/schema.h"
#include "scenes/notices/news/news.h"

namespace meridian {

class Text;

/// A post's category ribbon, date and new mark: "Prefabs/NewsMarks".
class NewsMarks : public Component {
 public:
  static void Describe(Schema<NewsMarks>& schema);

  void Show(const News::Post& post);

 private:
  Ref<GameObject> _newImage;
  Ref<GameObject> _ribbonEvent;
  Ref<GameObject> _ribbonImportant;
  Ref<GameObject> _ribbonOther;
  Ref<Text> _dateLabel;
};

}  // namespace meridian
