#pragma once

#include "scenes/story/complete/context_view.h"

namespace meridian::story::ticket_complete {

/// The partner's title picture, and what has been read. Its tag is `TicketCompleteHeader`.
class Header : public ContextView {
 public:
  static void Describe(Schema<Header>& schema);

  /// After the context's fields have been set.
  void Setup();
  /// Replaces the line that `Setup` chose. Without words, the ribbon hides.
  void SetLine(const std::string& line);

 private:
  std::string GetLine() const;

  Ref<Image> _image;
  Ref<Text> _chapterNo;
};

}  // namespace meridian::story::ticket_complete
