/*
 * Turns a picker's index into a comparison of two items and returns a stably sorted copy of the
 * list. Sort checks the index, OrderOf maps it to a comparison, and that comparison runs on the
 * items behind the pointers. The list given is not reordered, but both lists share the same items.
 */
#include "scenes/avatar/models/avatar_thumbnail_sort.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace meridian::avatar {
namespace {

// Sort casts the picker's index straight to this type, so the order of the keys is what an index
// means. Sort also takes the last key as its upper bound.
enum class SortKey {
  OpenedAtDesc,
  OpenedAtAsc,
  HavePointDesc,
  CharmDesc,
  CharmAsc,
  EquipFirst,
  NotEquipFirst,
};

/// Keeps copies of one item together; any fixed hash does.
uint32_t HashOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

using Less = std::function<bool(const UserAvatarItem&, const UserAvatarItem&)>;

// More copies come first, so the codes A, B, B give B, B, A. The counts are taken once, up front;
// a code that was not in the list would make `at` throw.
Less ByCopies(const UserAvatarList& avatars) {
  auto copies = std::make_shared<std::map<std::string, int>>();
  for (const UserAvatarItemRef& item : avatars) ++(*copies)[item->AvatarItemCd];
  return [copies](const UserAvatarItem& a, const UserAvatarItem& b) {
    const int countA = copies->at(a.AvatarItemCd);
    const int countB = copies->at(b.AvatarItemCd);
    if (countA != countB) return countA > countB;
    return HashOf(a.AvatarItemCd) < HashOf(b.AvatarItemCd);
  };
}

// The flag is negated because false sorts before true. Within each of the two groups the lower
// UserItemId comes first.
Less ByEquip(bool equippedFirst) {
  return [equippedFirst](const UserAvatarItem& a, const UserAvatarItem& b) {
    const bool firstA = a.EquipFlg == equippedFirst;
    const bool firstB = b.EquipFlg == equippedFirst;
    return std::tuple(!firstA, a.UserItemId) < std::tuple(!firstB, b.UserItemId);
  };
}

Less OrderOf(SortKey key, const UserAvatarList& avatars) {
  switch (key) {
    case SortKey::OpenedAtDesc:
      return [](const auto& a, const auto& b) { return a.CreatedAt > b.CreatedAt; };
    case SortKey::OpenedAtAsc:
      return [](const auto& a, const auto& b) { return a.CreatedAt < b.CreatedAt; };
    case SortKey::HavePointDesc:
      return ByCopies(avatars);
    case SortKey::CharmDesc:
      return [](const auto& a, const auto& b) { return a.CharmValue > b.CharmValue; };
    case SortKey::CharmAsc:
      return [](const auto& a, const auto& b) { return a.CharmValue < b.CharmValue; };
    case SortKey::EquipFirst:
      return ByEquip(true);
    case SortKey::NotEquipFirst:
      return ByEquip(false);
  }
  return {};
}

}  // namespace

MERIDIAN_COMPONENT(AvatarThumbnailSortService);

void AvatarThumbnailSortService::Describe(Schema<AvatarThumbnailSortService>& /*schema*/) {}

std::optional<UserAvatarList> AvatarThumbnailSortService::Sort(const UserAvatarList& avatars,
                                                               int sortIndex) {
  if (sortIndex < 0 || sortIndex > static_cast<int>(SortKey::NotEquipFirst)) return std::nullopt;
  const Less less = OrderOf(static_cast<SortKey>(sortIndex), avatars);
  UserAvatarList sorted = avatars;
  std::ranges::stable_sort(
      sorted, [&](const UserAvatarItemRef& a, const UserAvatarItemRef& b) { return less(*a, *b); });
  return sorted;
}

}  // namespace meridian::avatar
