/*
 * Identifies a scene by its code, both behind the `ILabel` interface and as a key in hashed
 * containers.
 */
#pragma once

#include <functional>
#include <string>

#include "story/driver/ilabel.h"

namespace meridian::story {

/// Names a scene of a ticket.
struct Label : ILabel {
  static Label Invalid() { return Label(""); }

  explicit Label(std::string sceneCode) : SceneCode(std::move(sceneCode)) {}

  bool Match(const ILabel& other) const override {
    // The pointer form of the cast yields null for another kind of label, which then simply does
    // not match.
    const auto* label = dynamic_cast<const Label*>(&other);
    return label && *label == *this;
  }
  bool operator==(const Label& other) const { return SceneCode == other.SceneCode; }

  std::string SceneCode;
};

}  // namespace meridian::story

template <>
struct std::hash<meridian::story::Label> {
  // Hashes the same field that `operator==` compares, as equal labels must have equal hashes.
  size_t operator()(const meridian::story::Label& label) const {
    return std::hash<std::string>()(label.SceneCode);
  }
};
