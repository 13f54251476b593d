#pragma once

#include <string>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "platform/scene/engine.h"

namespace meridian {

template <typename T>
class IMapper {
 public:
  virtual ~IMapper() = default;
  virtual Option<T> Find(const std::string& name) const = 0;
};

template <typename T>
class IReadWriteMapper : public IMapper<T> {
 public:
  virtual void Store(const std::string& name, const T& instance) = 0;
  virtual void Remove(const std::string& name) = 0;
};

/// Reads the file `name` + ".json" through `T::Create(const JsonObject&)`, which gives an option.
/// A missing or malformed file gives nothing; one that cannot be read throws.
template <typename T>
class JsonMapper : public IMapper<T> {
 public:
  Option<T> Find(const std::string& name) const final {
    const Option<std::string> text = ReadText(name);
    return text ? Json::TryParseObject(*text).FlatMap(T::Create) : std::nullopt;
  }

 protected:
  virtual Option<std::string> ReadText(const std::string& name) const {
    const std::string path = name + ".json";
    if (!FileExists(path)) return {};
    std::string error;
    auto text = ReadFile(path, &error);
    if (!text) throw std::runtime_error(error);
    return text;
  }
};

/// The same over the built-in resources, with no extension added.
template <typename T>
class ResourceJsonMapper : public JsonMapper<T> {
 protected:
  Option<std::string> ReadText(const std::string& name) const override {
    return Engine::Get().ReadAsset(name);
  }
};

}  // namespace meridian
