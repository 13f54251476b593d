#pragma once

#include <map>
#include <string>

#include "server/core/testing/faults.h"

namespace meridian::server {

struct World;

enum class Api { User, Master };

struct ApiReply {
  int httpStatus = 200;
  std::map<std::string, std::string> headers = {};
  std::string body = {};
  /// For the HTTP side to apply: those that delay or break the delivery.
  Faults faults = {};
};

/// Answers one request envelope. Never throws: whatever goes wrong becomes an HTTP 400 reply.
ApiReply AnswerBatch(World& world, Api api, const std::string& body);

}  // namespace meridian::server
