#pragma once

namespace meridian::story {

/// A place in a story.
class ILabel {
 public:
  virtual ~ILabel() = default;
  virtual bool Match(const ILabel& other) const = 0;
};

}  // namespace meridian::story
