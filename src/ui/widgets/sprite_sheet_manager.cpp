/*
 * Keeps loaded sprites in one shared map, filled by Load and read by GetSpriteByName, which gives
 * an empty Sprite when the sheet or name is not there.
 */
#include "ui/widgets/sprite_sheet_manager.h"

#include <map>

#include "foundation/log.h"
#include "foundation/option.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

struct Sheets {
  std::map<std::pair<std::string, std::string>, Sprite> byPathAndName;
};

}  // namespace

void SpriteSheetManager::Load(const std::string& path) {
  const std::vector<Sprite> sprites = Sprite::LoadAll(path);
  if (sprites.empty()) LogInfo("SpriteSheetManager sprites is null or Empty");
  for (const Sprite& sprite : sprites) {
    // Keeps the part after the last slash: "a/b" gives "b". Without a slash, npos + 1 wraps to 0
    // and the whole name stays.
    const std::string name = sprite.GetName().substr(sprite.GetName().rfind('/') + 1);
    // A name already stored for this path keeps its sprite, so a repeated load or a duplicate name
    // does not replace it.
    Service<Sheets>().byPathAndName.try_emplace({path, name}, sprite);
  }
}

Sprite SpriteSheetManager::GetSpriteByName(const std::string& path, const std::string& name) {
  return GetOption(Service<Sheets>().byPathAndName, {path, name}).GetOrElse(Sprite());
}

}  // namespace meridian
