#pragma once

#include <string>
#include "platform/text/text.h"

namespace meridian::story {

/// Beside a label: a short title stays on one line, a long one wraps with another alignment.
class TitleText : public Component {
 public:
  static void Describe(Schema<TitleText>& schema);

  const std::string& GetText() const { return GetComponent<Text>()->GetText(); }
  void SetText(const std::string& value);

  int MaxLettersInLine = 0;

 private:
  TextAlign _singleLineAnchor = TextAlign::Center;
  TextAlign _multiLineAnchor = TextAlign::Left;
};

/// The title of a chapter.
class TitleView : public Component {
 public:
  static void Describe(Schema<TitleView>& schema);

  void SetTitleText(const std::string& main, const std::string& sub);

 private:
  Ref<TitleText> _mainTitle;
  Ref<TitleText> _subTitle;
};

}  // namespace meridian::story
