/*
 * Turns a story list's balances into `Holdings`; the braces fill its fields by position, free
 * tickets first.
 */
#include "story/content/dialogs/confirm_dialog_result.h"

#include "story/content/chapters/user_story_list.h"

namespace meridian::story {

Holdings Holdings::Of(const UserStoryList& storyList) {
  return {storyList.ticket_free, storyList.ticket, storyList.point, storyList.key};
}

}  // namespace meridian::story
