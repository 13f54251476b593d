/*
 * Answers a batch of requests from one JSON envelope. AnswerBatch holds the world's lock
 * throughout, parses the batch, collects the faults that a test has set, runs the batch and turns
 * exceptions into refusals. User batches share one Player and one database transaction, which also
 * stores the reply, so that a retry gets the same body without running again. Master batches need
 * no player and keep no reply. Faults act at different stages: some before the actions run, some
 * on their data, some only on delivery.
 */
#include "server/core/api.h"

#include <cctype>

#include "foundation/crypto.h"
#include "foundation/log.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"
#include "server/core/world.h"

namespace meridian::server {
namespace {

using Kind = Fault::Kind;

/// How long a reply waits for the retries of its batch.
constexpr int64_t kKeptReplySeconds = 24 * 60 * 60;

struct Batch {
  std::string device;
  /// The client's name for the batch, which its retries repeat; empty when it names none.
  std::string id;
  /// Of the requests' text: a retry repeats them too.
  std::string digest;
  std::vector<RecordedRequest> requests;
};

Batch ParseBatch(const std::string& body) {
  const auto envelope = Json::TryParseObject(body);
  if (!envelope) throw Refusal::BadParameters("the body is no JSON object");
  Batch batch;
  const JsonObject& header = envelope->GetAsDictionary("header");
  batch.device = header.GetAsString("uuid");
  batch.id = header.GetAsString("batch_id");
  // Taken from the parsed list alone, so a retry whose header differs, but whose requests are the
  // same, still matches.
  batch.digest = Hash::MakeSHA256(envelope->Get("requests").Serialize());
  for (const Json& request : envelope->Get("requests").Elements()) {
    const std::string action = request.Members().GetAsString("action");
    const Json& data = request["data"];
    // Checked for the whole list before any action runs, so a malformed last request leaves
    // nothing done by the earlier ones.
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
  // For example, {"a": 5, "b": "x"} becomes {"a": "seven", "b": [7]}: a string turns into a list,
  // and any other plain value, null included, into a string.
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
    // An omitted or replaced action does not run at all, so it changes nothing. A scrambled one
    // does run, and only the data in its reply is spoilt.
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
  // Has to come before the lookup: the player kept under the unclaimed name becomes this device's,
  // replacing one that the device already had. When no player is unclaimed, nothing changes.
  if (world.hasTestControls) world.database.MovePlayer(kUnclaimedDevice, device);
  if (auto known = world.database.LoadPlayer(device)) return std::move(*known);
  Player player = world.database.CreatePlayer(device);
  Call call(world, {}, player);
  // The call refers to the local player, so what the preparation sets is in the object returned;
  // RunUserBatch writes it to the database after the actions.
  Prepare(kNewPlayer, call);
  return player;
}

std::string MakeReplyBody(const JsonObject& header, JsonArray entries) {
  return JsonObject{{"header", header}, {"response", std::move(entries)}}.Serialize();
}

/// The reply that the batch got before, when this is a retry of it.
Option<std::string> FindKeptReply(World& world, const Batch& batch) {
  // Without an id a retry cannot be told from a new batch, so the batch runs again.
  if (batch.id.empty()) return {};
  const auto kept =
      world.database.FindReply(batch.device, batch.id, world.clock.Now() - kKeptReplySeconds);
  if (!kept) return {};
  if (kept->requestsDigest != batch.digest) {
    throw Refusal::BadParameters("the batch id " + batch.id + " was given to other requests");
  }
  LogInfo("Local server: batch {} again, answered as before", batch.id);
  return kept->body;
}

/// The reply is kept in the same transaction as what the batch changed, for the batch's retries.
std::string RunUserBatch(World& world, const Batch& batch, const Faults& faults,
                         JsonObject header) {
  std::string body;
  // An exception from any request rolls back the whole batch, including the requests before it and
  // a player created for it.
  world.database.InTransaction([&] {
    if (const auto kept = FindKeptReply(world, batch)) {
      body = *kept;
      return;
    }
    Player player = LoadOrCreatePlayer(world, batch.device);
    JsonArray entries = RunActions(batch, faults, [&](const RecordedRequest& request) {
      // Each request has its own call but the same player, so a later request sees what an earlier
      // one changed.
      Call call(world, request.data.Members(), player);
      return RunUserAction(request.action, call);
    });
    world.database.SavePlayer(player);
    world.KeepTime(world.clock.Now());
    header.Set("in_tutorial", player.IsInTutorial() ? 1 : 0);
    header.Set("stamina_max_schedule", GetSecondsToFullStamina(Call(world, {}, player)));
    // Read and cleared in one step, so the request for a review goes out with one batch and not
    // with each one after it.
    const bool asksForReview = std::exchange(world.announcements.asksForReview, false);
    header.Set("is_request_app_review", asksForReview ? 1 : 0);
    body = MakeReplyBody(header, std::move(entries));
    if (batch.id.empty()) return;
    const int64_t now = world.clock.Now();
    world.database.KeepReply(batch.device, batch.id, {batch.digest, body}, now,
                             now - kKeptReplySeconds);
  });
  return body;
}

JsonArray RunMasterBatch(World& world, const Batch& batch, const Faults& faults) {
  return RunActions(batch, faults, [&](const RecordedRequest& request) {
    MasterCall call(world, request.data.Members());
    return RunMasterAction(request.action, call);
  });
}

std::string RunBatch(World& world, Api api, const Batch& batch, const Faults& faults) {
  // A refusal set by a test comes first, before the player is loaded or an action runs.
  if (const Fault* refusal = faults.Find(Kind::Refuse)) {
    throw Refusal(*refusal->value.AsString(), "TestRefusal", "伺服器拒絕了這項要求。");
  }
  // A request that is lost on the way changes nothing, so the client may send it again.
  if (faults.Find(Kind::Drop) || faults.Find(Kind::Garble) || faults.Find(Kind::HttpStatus)) {
    return "{}";
  }
  // An unsuccessful status is only written in the header: the actions still run and their changes
  // are saved. On a retry this header goes unused, since the kept body already holds its own.
  JsonObject header{{"status", faults.Find(Kind::Unsuccessful) ? "500" : "200"},
                    {"timestamp", world.clock.Now()},
                    {"master_hash", world.GetMasterHash()},
                    {"resource_hash", world.GetResourceHash()}};
  if (api == Api::User) return RunUserBatch(world, batch, faults, std::move(header));
  return MakeReplyBody(header, RunMasterBatch(world, batch, faults));
}

std::string PercentEncode(const std::string& text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // Works on the bytes of the UTF-8 text: a space becomes "%20", and "伺" becomes "%E4%BC%BA".
    // The byte is unsigned because std::isalnum is undefined for negative values other than EOF.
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
    world.RequireDatabase();
    const Batch batch = ParseBatch(body);
    // Stored in the reply before the batch runs, so that the faults of delivery reach the HTTP
    // side even when the batch is refused.
    reply.faults = world.Receive(batch.requests);
    // The player sat on a screen of the event while its period ran out.
    for (const Fault& fault : reply.faults.list) {
      // Ended before RunBatch, so the actions of this very batch already find the event over.
      if (fault.kind == Kind::EndEvent) world.EndNow("event", *fault.value.AsString());
    }
    reply.body = RunBatch(world, api, batch, reply.faults);
    world.RecordStates();
    // What the batch did stands, and its reply is lost on the way.
    if (reply.faults.Find(Kind::Lose)) reply.faults.list.push_back({Kind::Drop, "*"});
  } catch (const Refusal& refusal) {
    Refuse(reply, refusal);
  } catch (const std::exception& error) {
    LogError("Local server: {}", error.what());
    // The client gets a general code and name; the error's own text goes to the log alone.
    Refuse(reply, Refusal("0001", "SystemError"));
  }
  return reply;
}

}  // namespace meridian::server
