/*
 * Rewrites the number in the neighbouring text, capped to a number of digits and grouped if
 * wanted. It runs when the component is enabled and again at its start.
 */
#include "scenes/story/chapters/views/text_number_formatter.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian::story {

MERIDIAN_COMPONENT(TextNumberFormatter);

void TextNumberFormatter::Describe(Schema<TextNumberFormatter>& schema) {
  schema.Field("_maxLength", &TextNumberFormatter::_maxLength);
  schema.Field("_separate", &TextNumberFormatter::_separate);
}

Routine TextNumberFormatter::Start() {
  NumberFormat();
  co_return;
}

void TextNumberFormatter::NumberFormat() {
  const Ref<Text> label = GetComponent<Text>();
  const auto number = ParseInt(label->GetText());
  if (!number) return;
  // With a length of 5 the limit is 99999, so 123456 becomes "99,999" when grouped. The comparison
  // is made in double, so a limit beyond the range of int still works.
  const int capped = static_cast<int>(std::min<double>(*number, std::pow(10, _maxLength) - 1));
  label->SetText(_separate ? Format("{0:#,0}", capped) : std::to_string(capped));
}

}  // namespace meridian::story
