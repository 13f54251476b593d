#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene/math.h"
#include "platform/scene/templates/field.h"

namespace meridian {

/// A part of a texture with a size in canvas units. A cheap value that may be empty.
class Sprite {
 public:
  Sprite() = default;
  /// The whole texture; empty for null.
  explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1);
  /// `pixels` counts from the texture's top left; `border` is in units.
  Sprite(std::shared_ptr<Texture> texture, const Rect& pixels, float pixelsPerUnit = 1,
         const Insets& border = {}, std::string name = {});

  /// A picture of `source` (with or without ".png" or ".jpg"), or else a built-in one such as
  /// "Theme/panel". Empty when there is none.
  static Sprite Find(std::string_view name, const std::shared_ptr<const AssetSource>& source = {});
  /// The same for one that should exist: a missing one is a logged error.
  static Sprite Load(std::string_view name, const std::shared_ptr<const AssetSource>& source = {});
  /// The built-in sprites under a folder, in the order of their names.
  static std::vector<Sprite> LoadAll(std::string_view folder);
  /// From a PNG or JPEG file's bytes; empty, with a logged error, when they are no picture.
  static Sprite Decode(std::string file, std::string name = {});

  explicit operator bool() const { return _texture != nullptr; }
  /// The name that it was loaded by, folders included.
  const std::string& GetName() const { return _name; }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  Vec2 GetSize() const { return _size; }
  const Insets& GetBorder() const { return _border; }
  const Rect& GetUv() const { return _uv; }
  /// What the border encloses.
  Rect GetInnerUv() const;
  /// Where the border ends when the sprite is sliced over `rect`. It shrinks if it does not fit.
  Rect GetInnerRect(const Rect& rect, float borderScale = 1) const;

  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uv{0, 0, 1, 1};
  Vec2 _size{0, 0};
  Insets _border;
  std::string _name;
};

/// A sprite's name; "" or "-" for none.
MERIDIAN_DECLARE_CODEC(Sprite);

}  // namespace meridian
