#pragma once

#include <string>
#include <vector>

#include "story/content/chapters/letter.h"
#include "story/content/chapters/user_story_list.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

/// All that a chapter list shows. The values hold once the request has succeeded.
class AbstractStoryListRequest : public RequestComponent {
 public:
  virtual RoutineHandle Request() = 0;

  /// The server's time, in Unix seconds.
  std::int64_t GetTimestamp() const { return _timestamp; }
  /// Throws unless the reader's state has been read.
  const UserStoryList& GetUserStoryList() const { return *_userStoryList; }
  const std::vector<StoryChapter>& GetStoryChapters() const { return _masterStoryList; }
  const std::string& GetCharacterName() const { return _charaName; }
  const LetterCollection& GetLetters() const { return _letters; }

 protected:
  std::int64_t _timestamp = 0;
  Option<UserStoryList> _userStoryList;
  std::vector<StoryChapter> _masterStoryList;
  std::string _charaName;
  LetterCollection _letters;
};

namespace apis {

/// Loads the reader's state, and then the masters of the partner that it names. When the state
/// cannot be read, it ends as failed and shows the notice that leads to the title.
class StoryList : public AbstractStoryListRequest {
 public:
  static void Describe(Schema<StoryList>&) {}

  RoutineHandle Request() override { return Run(Load()); }

 protected:
  virtual JsonObject GetUserStoryListParameter() const { return {}; }

 private:
  Task<bool> Load();
};

}  // namespace apis
}  // namespace meridian::story
