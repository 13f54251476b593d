#pragma once

#include <string>
#include <vector>

#include "foundation/option.h"

namespace meridian::story {

class NovelContext;

/// Names a page: the code of its scene.
struct TextIdentity {
  std::string Id;

  bool operator==(const TextIdentity&) const = default;
};

/// A page as the story gave it, with its variables not yet filled in.
struct TextLogRow {
  /// Counted from 1; 0 while the row is staged.
  int Index = 0;
  std::string Text;
  Option<std::string> SpeakerName;
  Option<std::string> VoiceName;
};

/// The pages that have been read. A page is staged when it starts and committed when it is turned.
class TextLog {
 public:
  void Add(std::string text, Option<std::string> speakerName, Option<std::string> voiceName);
  void Commit();
  const std::vector<TextLogRow>& GetRows() const { return _rows; }
  /// Keeps what is staged.
  void Clear() { _rows.clear(); }

 private:
  std::vector<TextLogRow> _rows;
  std::vector<TextLogRow> _staged;
};

class TextIdentityLog {
 public:
  void Add(TextIdentity identity) { _staged.push_back(std::move(identity)); }
  void Commit();
  const std::vector<TextIdentity>& GetIdentities() const { return _identities; }

 private:
  std::vector<TextIdentity> _identities;
  std::vector<TextIdentity> _staged;
};

/// Keeps a context's two logs in step.
namespace AddTextLogService {

/// A text without an identity is not logged.
void Log(NovelContext& context, const Option<TextIdentity>& identity,
         const Option<std::string>& speaker, const std::string& message,
         const Option<std::string>& voice);
void Commit(NovelContext& context);

}  // namespace AddTextLogService
}  // namespace meridian::story
