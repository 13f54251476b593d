#pragma once

#include <string>
#include <vector>

#include "story/content/scene/sound_parts.h"

// The words of a scene. Every `Create` reads the scene's whole dictionary.
namespace meridian::story::scenes {

struct Speech {
  static Speech Create(std::string sceneCode, const JsonObject& scene);

  std::string Id;
  /// May be present and empty.
  Option<std::string> Text;
  Option<std::string> Speaker;
  Option<scenes::Voice> Voice;
};

struct SelectOption {
  int Id = 0;
  std::string Text;
  std::string NextScene;
};

struct Choices {
  /// Empty when any one of the answers cannot be read.
  static Option<Choices> Create(const JsonObject& scene);
  static Option<SelectOption> CreateAnswer(const JsonObject& answer);

  Option<SelectOption> Find(int id) const;

  std::vector<SelectOption> Options;
};

/// The frontispiece.
struct Title {
  static Option<Title> Create(const JsonObject& scene);

  std::string Main;
  std::string Sub;
};

}  // namespace meridian::story::scenes
