#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "events/common/kit.h"
#include "foundation/option.h"
#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "platform/scene/routine.h"
#include "resources/package_data_request.h"

// Keyed caches of requests that an event scene keeps: add keys, await `Coroutine()`, read the
// values. All keys that have no value yet are fetched together, and a key that has one is not
// fetched again.
namespace meridian {

class Response;

template <class Value, class Parameter>
class ElectEventCoroutineDictionaryValueWrapperBase : public Tracked {
 public:
  /// False when the fetch failed: a notice then leads to the title.
  Task<bool> Coroutine() {
    std::vector<Entry> targets;
    for (const Entry& entry : _values) {
      if (!entry.value) targets.push_back(entry);
    }
    co_return targets.empty() || co_await RequestCoroutine(std::move(targets));
  }

  Option<Value> GetValue(std::string_view key) const {
    const auto entry = std::ranges::find(_values, key, &Entry::key);
    return entry == _values.end() ? Option<Value>() : entry->value;
  }

 protected:
  struct Entry {
    std::string key;
    Parameter parameter;
    Option<Value> value = {};
  };

  /// A key that is there already keeps its parameter and its value.
  void AddKey(std::string key, Parameter parameter) {
    if (std::ranges::count(_values, key, &Entry::key)) return;
    _values.push_back({std::move(key), std::move(parameter)});
  }

  void DeleteKey(std::string_view key) {
    std::erase_if(_values, [&](const Entry& entry) { return entry.key == key; });
  }

  /// Ignored for a key that was deleted during the fetch.
  void Store(std::string_view key, Option<Value> value) {
    const auto entry = std::ranges::find(_values, key, &Entry::key);
    if (entry != _values.end()) entry->value = std::move(value);
  }

 private:
  virtual Task<bool> RequestCoroutine(std::vector<Entry> targets) = 0;

  std::vector<Entry> _values;
};

/// What to send for a key, and how to keep the answer.
struct ElectEventAddKeyParameter {
  enum class ResponseType { Error, StringDictionary, List };

  ElectEventAddKeyParameter(RequestParam request) : requestParam(std::move(request)) {}
  /// For an action that answers a list: it is kept as a dictionary, by each row's
  /// `toDictionaryKey`.
  ElectEventAddKeyParameter(std::string toDictionaryKey, RequestParam request)
      : responseValueType(ResponseType::List),
        responseConvertParam(std::move(toDictionaryKey)),
        requestParam(std::move(request)) {}

  ResponseType responseValueType = ResponseType::StringDictionary;
  std::string responseConvertParam;
  RequestParam requestParam;
};

/// Its keys are action paths. Its batches pass the error table of the kind of `kit`.
class ElectEventRequestAPICoroutineWrapper
    : public ElectEventCoroutineDictionaryValueWrapperBase<JsonObject, ElectEventAddKeyParameter> {
 public:
  using AddKeyParameter = ElectEventAddKeyParameter;

  explicit ElectEventRequestAPICoroutineWrapper(const events::Kit& kit) : _kit(&kit) {}
  using ElectEventCoroutineDictionaryValueWrapperBase::AddKey;
  using ElectEventCoroutineDictionaryValueWrapperBase::DeleteKey;

  /// The server's time at the last completed batch; 0 before the first.
  int64_t GetTimestamp() const { return _timestamp; }
  virtual bool IsMasterAPI() const = 0;
  /// The refusals that end in a notice, for a scene whose actions are not the elect event's own.
  void SetErrorHandlers(ErrorHandlers handlers) { _handlers = std::move(handlers); }

 private:
  static Option<JsonObject> ReadValue(const Response& reply, const Entry& target);
  Task<bool> RequestCoroutine(std::vector<Entry> targets) override;

  const events::Kit* _kit;
  int64_t _timestamp = 0;
  Option<ErrorHandlers> _handlers;
};

class ElectEventRequestMasterAPICoroutineWrapper : public ElectEventRequestAPICoroutineWrapper {
 public:
  using ElectEventRequestAPICoroutineWrapper::ElectEventRequestAPICoroutineWrapper;

  bool IsMasterAPI() const override { return true; }
};

class ElectEventRequestUserAPICoroutineWrapper : public ElectEventRequestAPICoroutineWrapper {
 public:
  using ElectEventRequestAPICoroutineWrapper::ElectEventRequestAPICoroutineWrapper;

  bool IsMasterAPI() const override { return false; }
};

/// Its keys are the kinds of package: `AddKey(PackageTextureChara())`, then
/// `GetValue<PackageTextureChara>()`.
class ElectEventRequestLoadPackageCoroutineWrapper
    : public ElectEventCoroutineDictionaryValueWrapperBase<PackageDataRequest, PackageDataRequest> {
  using Base = ElectEventCoroutineDictionaryValueWrapperBase;

 public:
  void AddKey(const PackageDataRequest& instance) { Base::AddKey(instance.Code(), instance); }

  template <class Package>
  Option<PackageDataRequest> GetValue() const {
    return Base::GetValue(Package().Code());
  }

 private:
  Task<bool> RequestCoroutine(std::vector<Entry> targets) override;
};

}  // namespace meridian
