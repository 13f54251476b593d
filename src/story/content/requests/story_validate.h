#pragma once

#include <string>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

/// Asks the server to charge for a ticket and to allow its reading.
class StoryValidate : public RequestComponent {
 public:
  static constexpr char PaidCurrency[] = "gem";

  static void Describe(Schema<StoryValidate>&) {}

  RoutineHandle ValidateNormal(const std::string& ticketCode, bool useGem);
  RoutineHandle ValidateSpeical(const std::string& ticketCode);

  /// The server refused, no notice was shown, and the screen can go on.
  bool IsRecoverable() const { return _isRecoverable; }
  const std::string& GetErrorMessage() const { return _errorMessage; }
  std::int64_t GetTimestamp() const { return _timestamp; }

 protected:
  virtual std::string GetPayType() const { return "ticket"; }

 private:
  Task<bool> Validate(RequestParam action);
  void OnRecoverableError(const WWWRecoverbleError& error);

  bool _isRecoverable = false;
  std::string _errorMessage;
  std::int64_t _timestamp = 0;
};

/// Buys a point-of-view story.
class UnlockPovStory : public RequestComponent {
 public:
  static constexpr char PaidCurrency[] = "gem";
  static constexpr char UnlockItem[] = "key";

  static void Describe(Schema<UnlockPovStory>&) {}

  RoutineHandle Request(const std::string& ticketCode, bool useGem);
  std::int64_t GetTimestamp() const { return _timestamp; }

 private:
  Task<bool> Unlock(JsonObject parameters);

  std::int64_t _timestamp = 0;
};

}  // namespace meridian::story
