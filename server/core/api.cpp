#include "server/core/api.h"

#include <cctype>

#include "foundation/log.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

using Kind = Fault::Kind;

struct Batch {
  std::string device;
  std::vector<RecordedRequest> requests;
};

Batch ParseBatch(const std::string& body) {
  const auto envelope = Json::TryParseObject(body);
  if (!envelope) throw Refusal::BadParameters("the body is no JSON object");
  Batch batch;
  batch.device = envelope->GetAsDictionary("header").GetAsString("uuid");
  for (const Json& request : envelope->Get("requests").Elements()) {
    const std::string action = request.Members().GetAsString("action");
    const Json& data = request["data"];
    if (action.empty() || !(data.IsNull() || data.IsObject())) {
      throw Refusal::BadParameters("a request needs an action, and an object or null as data");
    }
    batch.requests.push_back({action, data});
  }
  if (batch.requests.empty()) throw Refusal::BadParameters("the body lists no requests");
  return batch;
}

/// Keeps the objects and lists, and gives every value in them a type that cannot pass for its own.
Json Scramble(Json value) {
  if (value.IsArray()) {
    for (Json& element : value.MakeArray()) element = Scramble(element);
    return value;
  }
  if (!value.IsObject()) return value.IsString() ? Json(JsonArray{Json(7)}) : Json("seven");
  JsonObject scrambled;
  for (const auto& [key, member] : value.Members()) scrambled.Set(key, Scramble(member));
  return scrambled;
}

/// The reply's "response" list.
JsonArray RunActions(const Batch& batch, const Faults& faults,
                     const std::function<Json(const RecordedRequest&)>& run) {
  JsonArray entries;
  for (const RecordedRequest& request : batch.requests) {
    if (faults.Find(Kind::Omit, request.action)) continue;
    const Fault* replacement = faults.Find(Kind::Replace, request.action);
    Json data = replacement ? replacement->value : run(request);
    if (faults.Find(Kind::Scramble, request.action)) data = Scramble(data);
    entries.push_back(JsonObject{{"action", request.action}, {"data", std::move(data)}});
  }
  return entries;
}

Player LoadOrCreatePlayer(World& world, const std::string& device) {
  if (device.empty()) throw Refusal("0002", "PlatformAuthError", "the header names no device");
  if (world.hasTestControls) world.database.MovePlayer(kUnclaimedDevice, device);
  if (auto known = world.database.LoadPlayer(device)) return std::move(*known);
  Player player = world.database.CreatePlayer(device);
  Call call(world, {}, player);
  Prepare(kNewPlayer, call);
  return player;
}

JsonArray RunUserBatch(World& world, const Batch& batch, const Faults& faults, JsonObject& header) {
  JsonArray entries;
  world.database.InTransaction([&] {
    Player player = LoadOrCreatePlayer(world, batch.device);
    entries = RunActions(batch, faults, [&](const RecordedRequest& request) {
      Call call(world, request.data.Members(), player);
      return RunUserAction(request.action, call);
    });
    world.database.SavePlayer(player);
    header.Set("in_tutorial", player.IsInTutorial() ? 1 : 0);
    header.Set("stamina_max_schedule", GetSecondsToFullStamina(Call(world, {}, player)));
    const bool asksForReview = std::exchange(world.announcements.asksForReview, false);
    header.Set("is_request_app_review", asksForReview ? 1 : 0);
  });
  return entries;
}

JsonArray RunMasterBatch(World& world, const Batch& batch, const Faults& faults) {
  return RunActions(batch, faults, [&](const RecordedRequest& request) {
    MasterCall call(world, request.data.Members());
    return RunMasterAction(request.action, call);
  });
}

std::string RunBatch(World& world, Api api, const Batch& batch, const Faults& faults) {
  if (const Fault* refusal = faults.Find(Kind::Refuse)) {
    throw Refusal(*refusal->value.AsString(), "TestRefusal", "伺服器拒絕了這項要求。");
  }
  // A request that is lost on the way changes nothing, so the client may send it again.
  if (faults.Find(Kind::Drop) || faults.Find(Kind::Garble) || faults.Find(Kind::HttpStatus)) {
    return "{}";
  }
  JsonObject header{{"status", faults.Find(Kind::Unsuccessful) ? "500" : "200"},
                    {"timestamp", world.clock.Now()},
                    {"master_hash", world.GetMasterHash()},
                    {"resource_hash", world.GetResourceHash()}};
  JsonArray entries = api == Api::User ? RunUserBatch(world, batch, faults, header)
                                       : RunMasterBatch(world, batch, faults);
  return JsonObject{{"header", header}, {"response", std::move(entries)}}.Serialize();
}

std::string PercentEncode(const std::string& text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    encoded += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::map<std::string, std::string> MakeHttpHeaders(const World& world) {
  const Announcements& news = world.announcements;
  std::map<std::string, std::string> headers = {
      {"Binary-Url", world.address + "site/"},
      {"Binary-Version", news.appVersion},
      {"Mainte-Mode", news.isInMaintenance ? "true" : "false"}};
  if (news.isInMaintenance && !news.maintenanceTitle.empty()) {
    headers["Mainte-Title"] = PercentEncode(news.maintenanceTitle);
    headers["Mainte-Message"] = PercentEncode(news.maintenanceMessage);
  }
  return headers;
}

void Refuse(ApiReply& reply, const Refusal& refusal) {
  LogWarning("Local server: refused with {}: {}", refusal.code, refusal.what());
  const JsonObject header{
      {"status", refusal.code}, {"error_name", refusal.name}, {"error_msg", refusal.what()}};
  reply.httpStatus = 400;
  reply.body = JsonObject{{"header", header}}.Serialize();
}

}  // namespace

ApiReply AnswerBatch(World& world, Api api, const std::string& body) {
  const std::lock_guard lock(world.mutex);
  ApiReply reply{.headers = MakeHttpHeaders(world)};
  try {
    const Batch batch = ParseBatch(body);
    reply.faults = world.Receive(batch.requests);
    reply.body = RunBatch(world, api, batch, reply.faults);
  } catch (const Refusal& refusal) {
    Refuse(reply, refusal);
  } catch (const std::exception& error) {
    LogError("Local server: {}", error.what());
    Refuse(reply, Refusal("0001", "SystemError"));
  }
  return reply;
}

}  // namespace meridian::server
