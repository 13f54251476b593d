#pragma once

#include "platform/scene/component.h"

namespace meridian::story {

/// Beside a text: caps and groups the number that it shows. Any other text is left alone.
class TextNumberFormatter : public Component {
 public:
  static void Describe(Schema<TextNumberFormatter>& schema);

  void NumberFormat();

 private:
  void OnEnable() override { NumberFormat(); }
  Routine Start() override;

  int _maxLength = 5;
  bool _separate = true;
};

}  // namespace meridian::story
