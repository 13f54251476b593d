#include "platform/scene/templates/schema.h"

// What an avatar artist notes on a test scene. The game itself reads none of it. A text asset is
// named by its resource path.
namespace meridian {
namespace {

struct AvatarLayerConfirm : Component {
  static void Describe(Schema<AvatarLayerConfirm>& schema) {
    schema.Optional("_avatarPrefab", &AvatarLayerConfirm::avatarPrefab);
    schema.Field("_avatarJsonFile", &AvatarLayerConfirm::avatarJsonFile);
  }

  Template avatarPrefab;
  std::string avatarJsonFile;
};

struct AvatarPartsExporter : Component {
  [[maybe_unused]] static constexpr char PREFAB_PATH[] =
      "Assets/Editor/RoomAvatarEditor/Output/Prefabs";
};

struct AvatarTestManager : Component {
  static void Describe(Schema<AvatarTestManager>& schema) {
    schema.Optional("avatarObject", &AvatarTestManager::avatarObject);
    schema.Field("avatarDefaultSetList", &AvatarTestManager::avatarDefaultSetList);
    schema.Field("avatarSetList", &AvatarTestManager::avatarSetList);
  }

  Ref<GameObject> avatarObject;
  std::vector<std::string> avatarDefaultSetList;
  std::vector<std::string> avatarSetList;
};

MERIDIAN_COMPONENT(AvatarLayerConfirm);
MERIDIAN_COMPONENT(AvatarPartsExporter);
MERIDIAN_COMPONENT(AvatarTestManager);

}  // namespace
}  // namespace meridian
