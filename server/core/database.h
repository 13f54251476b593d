#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/core/player.h"
#include "server/core/save_salvage.h"

struct sqlite3;

namespace meridian::server {

/// The players, by device id, and a few settings of the server itself. Failures throw
/// std::runtime_error.
class Database {
 public:
  /// A database that reads as damaged twice is set aside, unchanged, and a new one begins with
  /// every row of it that still reads soundly.
  explicit Database(const std::filesystem::path& folder);
  /// None yet: one is opened into it later.
  Database();
  /// Whether the folder holds no database yet, and one made there would be new.
  static bool IsMissing(const std::filesystem::path& folder);

  /// Where the database that was found damaged at the opening now lies; empty when it was sound.
  const std::filesystem::path& GetDamagedCopy() const { return _salvage.damagedCopy; }
  /// What the new one took over from the damaged one.
  const SaveSalvage& GetSalvage() const { return _salvage; }

  /// Keeps all the changes that `work` makes, or none when it throws.
  void InTransaction(const std::function<void()>& work);

  Option<Player> LoadPlayer(const std::string& device);
  /// The player who was saved last.
  Option<Player> LoadLatestPlayer();
  /// A blank player, in place of any that the device had.
  Player CreatePlayer(const std::string& device);
  void SavePlayer(const Player& player);
  /// Another player, by the public code that friends know him or her by.
  Option<Player> LoadPlayerByCode(const std::string& friendSearchCode);
  /// Every player that holds a friend search code, the caller's own included, in the order they
  /// were made.
  std::vector<Player> LoadPlayersWithCode();
  /// Every player whose device can call, with that device: not those that the server holds.
  std::vector<std::pair<std::string, Player>> LoadCallingPlayers();
  /// Saves a player other than the one calling: the latest player stays who it was.
  void SaveOtherPlayer(const Player& player);
  /// A player that the server keeps for itself, such as a sample player: its device cannot call.
  Player CreateHeldPlayer(const std::string& name, const JsonObject& state);
  /// The player who registered `takeOverId` to move to another device.
  Option<Player> LoadPlayerByTakeOverId(const std::string& takeOverId);
  /// The player whose sign-in binding `key` holds `id`.
  Option<Player> LoadPlayerBySignIn(const std::string& key, const std::string& id);
  /// The device that the player answers to.
  std::string GetDevice(const Player& player);
  /// Gives the device of `current` to `other`; `current` is gone, and its later saves change
  /// nothing.
  void HandDeviceTo(const Player& current, const Player& other);
  /// Hands the player of `from`, if there is one, to `to`, in place of any that `to` had.
  void MovePlayer(const std::string& from, const std::string& to);

  /// The reply that a device's batch got, and the digest of the requests that it held.
  struct KeptReply {
    std::string requestsDigest;
    std::string body;
  };
  /// Of those kept since `oldest`.
  Option<KeptReply> FindReply(const std::string& device, const std::string& batchId,
                              int64_t oldest);
  /// Keeps a batch's reply for its retries, and lets go of every device's replies older than
  /// `oldest` and of this device's beyond its last few.
  void KeepReply(const std::string& device, const std::string& batchId, const KeptReply& reply,
                 int64_t now, int64_t oldest);

  /// 0 when it was never set.
  int64_t GetSetting(const std::string& name);
  void SetSetting(const std::string& name, int64_t value);
  /// A setting that is text; empty when it was never set.
  std::string GetText(const std::string& name);
  void SetText(const std::string& name, const std::string& value);

 private:
  /// Runs a statement with `values` bound to its parameters, and gives its first row, if any.
  JsonArray Run(const char* sql, const JsonArray& values = {});
  void Open(const std::filesystem::path& file);
  void Close();
  /// The server's tables and indexes, those of them that the file lacks: all in a new one, a few
  /// in an older save.
  void MakeTables();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  SaveSalvage _salvage;
};

}  // namespace meridian::server
