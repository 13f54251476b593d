/*
 * Collects backlog lines in two steps: they are staged first and join the log on commit. The
 * service feeds the text log and the identity log side by side.
 */
#include "story/driver/backlog/text_log.h"

#include "story/driver/novel_context.h"

namespace meridian::story {

void TextLog::Add(std::string text, Option<std::string> speakerName,
                  Option<std::string> voiceName) {
  // The 0 is a placeholder, as the number is given on commit.
  _staged.push_back({0, std::move(text), std::move(speakerName), std::move(voiceName)});
}

void TextLog::Commit() {
  for (TextLogRow& row : _staged) {
    // Numbers start at 1, so after 7 rows the next gets 8.
    row.Index = static_cast<int>(_rows.size()) + 1;
    _rows.push_back(std::move(row));
  }
  _staged.clear();
}

void TextIdentityLog::Commit() {
  _identities.insert(_identities.end(), _staged.begin(), _staged.end());
  _staged.clear();
}

void AddTextLogService::Log(NovelContext& context, const Option<TextIdentity>& identity,
                            const Option<std::string>& speaker, const std::string& message,
                            const Option<std::string>& voice) {
  // A line without an identity enters neither log.
  if (!identity) return;
  context.TextIdentityLog.Add(*identity);
  context.TextLog.Add(message, speaker, voice);
}

void AddTextLogService::Commit(NovelContext& context) {
  context.TextLog.Commit();
  context.TextIdentityLog.Commit();
}

}  // namespace meridian::story
