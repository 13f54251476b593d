#include "platform/scene/preferences.h"

#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {

Preferences::Preferences() : _file(Engine::Get().GetDataDir() / kFileName) {
  Load();
  // A frame takes the outcome of the last one's write, and so is repeatable. After a failure it
  // waits for the next change, rather than logging in every frame.
  Engine::Get().On(Phase::EndOfFrame).AddListener(this, [this] {
    if (const std::string error = FinishWriting(); !error.empty()) {
      LogError("The preferences were not saved. {}", error);
      if (_state == State::Saved) _state = State::SaveFailed;
      _hasSaveFailed = true;
    }
    if (_state != State::Changed) return;
    _writing.Start(_file, std::make_shared<const std::string>(_values.Serialize()));
    _state = State::Saved;
  });
}

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
  if (!FileExists(_file)) return;
  std::string error;
  const auto text = ReadFile(_file, &error);
  if (const auto values = text ? Json::TryParseObject(*text, &error) : std::nullopt) {
    _values = *values;
    return;
  }
  // The file holds the only link to the player's account, so it is kept for repair.
  const std::string kept = _file.string() + ".damaged";
  std::error_code ignored;
  std::filesystem::rename(_file, kept, ignored);
  LogError("The preferences are damaged and start empty; see {}. {}", kept, error);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  return _values.GetAsInt(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  return _values.GetAsFloat(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  return _values.GetAsString(key, defaultValue);
}

void Preferences::Set(std::string_view key, Json value) {
  if (_values.Get(key) == value) return;
  _values.Set(key, std::move(value));
  _state = State::Changed;
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.Remove(key)) _state = State::Changed;
}

void Preferences::DeleteAll() {
  _values = {};
  _state = State::Changed;
}

bool Preferences::Save() {
  // A write still under way would otherwise land after this one. If it failed, this one tries
  // again and reports.
  if (!FinishWriting().empty() && _state == State::Saved) _state = State::SaveFailed;
  if (_state == State::Saved) return true;
  std::string error;
  const bool saved = WriteFileAtomically(_file, _values.Serialize(), &error);
  if (!saved) LogError("The preferences were not saved. {}", error);
  _state = saved ? State::Saved : State::SaveFailed;
  _hasSaveFailed = !saved;
  return saved;
}

std::string Preferences::FinishWriting() {
  const std::optional<std::string> error = _writing.Finish();
  if (error && error->empty()) _hasSaveFailed = false;
  return error.value_or("");
}

}  // namespace meridian
