/*
 * Measures a message in display width and turns the result into a text key: ProblemKey runs Valid,
 * which throws one of two exceptions, and maps each to its key.
 */
#include "scenes/friend/common/friend_message_validator.h"

#include "foundation/text/display_width.h"
#include "foundation/text/unicode.h"
#include "scenes/friend/common/friend_models.h"

namespace meridian {
namespace {

std::string TrimWhiteSpace(const std::string& text) {
  // Works on code points, so a white space of several bytes is seen whole.
  std::u32string points = ToUtf32(text);
  size_t start = 0;
  size_t end = points.size();
  while (start < end && IsWhiteSpace(points[start])) ++start;
  while (end > start && IsWhiteSpace(points[end - 1])) --end;
  return ToUtf8(std::u32string_view(points).substr(start, end - start));
}

}  // namespace

void FriendMessageValidator::ValidLength() const {
  // The minimum applies to the trimmed text but the maximum to the whole, so outer spaces count
  // towards the 100 and never towards the 1.
  if (CountDisplayWidth(TrimWhiteSpace(message)) < FriendConfig::MinFriendMessageLength) {
    throw FriendMessageExceptionShortMessageLength();
  }
  if (CountDisplayWidth(message) > FriendConfig::MaxFriendMessageLength) {
    throw FriendMessageExceptionOverMessageLength();
  }
}

std::string FriendMessageValidator::ProblemKey(const std::string& message) {
  try {
    FriendMessageValidator(message).Valid();
  } catch (const FriendMessageExceptionShortMessageLength&) {
    return "FRIEND_MESSAGE_SHORT_ANNOUNCE";
  } catch (const FriendMessageExceptionOverMessageLength&) {
    return "FRIEND_WARNING_STRING_OVER";
  }
  return "";
}

}  // namespace meridian
