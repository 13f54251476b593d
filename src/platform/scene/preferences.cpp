#include "platform/scene/preferences.h"

#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

/// The members of a damaged object up to the damage: the longest start of it that ends between two
/// members. The first ones, such as the device id, thus survive a file cut short.
JsonObject Salvage(std::string_view text) {
  const size_t start = text.find('{');
  if (start == text.npos) return {};
  std::vector<size_t> ends;  // Each where a member ends, at the same depth as the first.
  int depth = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      if (isEscaped) {
        isEscaped = false;
      } else if (c == '\\') {
        isEscaped = true;
      } else if (c == '"') {
        isInString = false;
      }
    } else if (c == '"') {
      isInString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == ',' && depth == 1) || ((c == '}' || c == ']') && --depth == 0)) {
      ends.push_back(i);
      if (depth <= 0) break;
    }
  }
  const auto parse = [&](size_t end) {
    return Json::TryParseObject(std::string(text.substr(start, end - start)) + "}");
  };
  // Each start that parses is followed only by starts that parse, up to the damage.
  size_t low = 0;
  size_t high = ends.size();
  Option<JsonObject> best;
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (Option<JsonObject> values = parse(ends[middle])) {
      best = std::move(values);
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return best.GetOrElse(JsonObject());
}

}  // namespace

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
    _writing.Start(_file, std::make_shared<const std::string>(_values.Serialize()),
                   /*isDurable=*/true);
    _state = State::Saved;
  });
  // The next frame takes the write's outcome.
  Engine::Get().On(Phase::EndOfFrame).AddListener(this, [this] {
    if (_writing.IsPending()) Engine::KeepAwake();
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
  // What can be read of it is kept, and so is the file, for repair.
  _values = Salvage(text.GetOrElse(""));
  _damagedCopy = SetAsideDamaged(_file);
  if (!_values.empty()) _state = State::Changed;
  LogError("The preferences are damaged; {} of their values are kept, and the file is {}. {}",
           _values.size(), _damagedCopy.string(), error);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  return _values.GetAsInt(key, defaultValue);
}

int64_t Preferences::GetLong(std::string_view key, int64_t defaultValue) const {
  return _values.GetAsLong(key, defaultValue);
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
  Change();
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.Remove(key)) Change();
}

void Preferences::DeleteAll() {
  _values = {};
  Change();
}

void Preferences::Change() {
  _state = State::Changed;
  // The write falls to the end of a frame, which may be this one's, past already.
  Engine::KeepAwake();
}

bool Preferences::Save() {
  // A write still under way would otherwise land after this one. If it failed, this one tries
  // again and reports.
  if (!FinishWriting().empty() && _state == State::Saved) _state = State::SaveFailed;
  if (_state == State::Saved) return true;
  std::string error;
  const bool saved = WriteFileDurably(_file, _values.Serialize(), &error);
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
