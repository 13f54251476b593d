/*
 * Finds sprites by name, cuts them from shared textures and works out their texture coordinates
 * and stretchable borders. A lookup goes from Sprite::Find into the shared SpriteLibrary, first to
 * the given source and then to the built-in index; the library opens the texture, may swap it for
 * a smaller copy, and cuts the rectangle that the index entry gives. It owns the built-in textures
 * and sorts out the unused ones when a scene loads, but only watches those of a source. Sprites
 * store fractions of the texture and sizes in units, not pixels, so they stay valid when the
 * resolution is swapped.
 */
#include "platform/graphics/sprite.h"

#include <functional>
#include <map>

#include "foundation/files.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"

namespace meridian {
namespace {

constexpr const char* kIndexFile = "sprites.json";
/// Enough of a picture to learn its size.
constexpr std::size_t kHeaderBytes = 4096;

/// Shares textures between the sprites that are cut from them.
class SpriteLibrary : public Tracked {
 public:
  SpriteLibrary() {
    const std::optional<std::string> text = Engine::Get().ReadAsset(kIndexFile);
    if (text) _index = Json::Parse(*text).Members();
    World::Get().OnSceneLoaded.AddListener(this, [this](const std::string&) { ReleaseUnused(); });
    Engine::Get().OnScreenChanged.AddListener(this, [this] {
      for (auto& [file, page] : _pages) {
        // The pointer found here is not null: a page is added only for a texture that was read,
        // and ReleaseUnused erases the two together.
        if (const auto texture = _textures.find(file); texture != _textures.end()) {
          ChooseResolution(page, *texture->second);
        }
      }
      for (auto& [source, bundle] : _downloaded) {
        for (auto& [file, page] : bundle.pages) {
          const auto texture = bundle.textures.find(file);
          if (texture == bundle.textures.end()) continue;
          // The library does not keep these textures alive, so one may be gone while its page is
          // still listed.
          if (const std::shared_ptr<Texture> shown = texture->second.lock()) {
            ChooseResolution(page, *shown);
          }
        }
      }
    });
  }

  Sprite FindBuiltIn(const std::string& name) {
    if (const auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    if (!_index.Contains(name)) return {};
    // An empty sprite is kept too, so a picture that could not be read is not tried again under
    // this name until ReleaseUnused clears the map.
    return _sprites[name] = CutBuiltIn(name, _index.GetAsDictionary(name));
  }

  Sprite FindInSource(const std::string& name, const std::shared_ptr<const AssetSource>& source) {
    // Drops the index and pages of sources that no longer exist, before the lookup adds an entry
    // for this one.
    std::erase_if(_downloaded, [](const auto& entry) { return entry.first.expired(); });
    const auto [place, isNew] = _downloaded.try_emplace(source);
    Downloaded& bundle = place->second;
    // The index is read once for each source. A missing or malformed one becomes an empty object,
    // and names are then taken as file names.
    if (isNew) {
      bundle.index =
          Json::TryParseObject(source->Read(kIndexFile).value_or("{}")).GetOrElse(JsonObject());
    }
    const JsonObject entry = bundle.index.GetAsDictionary(name);
    // A name without an entry, or whose entry gives no file, stands for the file itself.
    const std::string file = entry.GetAsString("file", name);
    std::shared_ptr<Texture> texture = bundle.textures[file].lock();
    if (!texture) {
      bundle.textures[file] = texture = ReadTexture(file, source);
      // The old page describes a texture that is gone, perhaps one that had been swapped for its
      // copy. Left in place, it would make Shrink measure the new texture against it.
      bundle.pages.erase(file);
      // Only the entry that causes the read is asked for "coverage" and "small", so entries that
      // share a file should agree on them.
      if (texture) KeepAsEntrySays(*texture, entry);
      if (texture && entry.Contains("small")) {
        // The library holds the bundle no longer than its pictures do.
        const auto reader = [held = std::weak_ptr(source)](const std::string& path) {
          // The lock is taken when a reader is made: the reader given to a texture owns the
          // source, while the page, which keeps only this factory, does not.
          return Texture::FileReader(
              [source = held.lock(), path] { return source ? source->Read(path) : std::nullopt; });
        };
        AddPage(bundle.pages, file, *texture, entry,
                source->ReadStart(entry.GetAsString("small"), kHeaderBytes), reader);
      }
    }
    // Without an entry there is no rectangle to cut, so the sprite is the whole picture, or empty
    // if there was no file.
    if (!bundle.index.Contains(name)) return Sprite(texture);
    return Cut(texture, name, entry, Shrink(bundle.pages, file, texture.get()));
  }

  const JsonObject& GetIndex() const { return _index; }

 private:
  /// A picture that also comes as a smaller copy, for screens that the copy fills pixel for pixel:
  /// an atlas page, or a bundle's picture that has more pixels than a phone shows of it. The copy
  /// is at three quarters, and so takes the memory of about half the picture.
  struct Page {
    std::string file;
    // Size of the full picture, which stays the same while the texture holds the copy; index
    // rectangles are given in these pixels.
    PixelSize size;
    std::string smallFile;
    PixelSize smallSize;
    /// The most pixels to a unit of the screens that the copy suits.
    float smallScale = 0;
    // Which file the texture was last told to use. It starts false because the full picture is
    // opened first.
    bool isSmall = false;
    /// Reads the file at a path of where the picture comes from.
    std::function<Texture::FileReader(const std::string&)> reader;
  };
  using Pages = std::map<std::string, Page>;

  struct Downloaded {
    JsonObject index;
    // Weak, so that a texture lives only as long as its users; a later lookup reads it again.
    std::map<std::string, std::weak_ptr<Texture>> textures;
    Pages pages;
  };

  /// Reads the whole file only where it is decoded, on another thread. The texture keeps the
  /// source for that.
  static std::shared_ptr<Texture> ReadTexture(const std::string& name,
                                              const std::shared_ptr<const AssetSource>& source) {
    // The bare name comes last, for names that already carry their extension.
    for (const char* extension : {".png", ".jpg", ""}) {
      std::string path = name + extension;
      const std::optional<std::string> start = source->ReadStart(path, kHeaderBytes);
      if (!start) continue;
      return Texture::Open(
          *start, [source, path = std::move(path)] { return source->Read(path); }, name);
    }
    return nullptr;
  }

  static std::shared_ptr<Texture> ReadBuiltIn(const std::string& file) {
    const auto texture = Texture::Decode(Engine::Get().ReadAsset(file).value_or(""), file);
    if (!texture) return nullptr;
    // The reader holds the path rather than the bytes, so the file is read from disk when it is
    // called.
    texture->SetFileReader([path = Engine::Get().GetAssetsDir() / file] { return ReadFile(path); });
    return texture;
  }

  /// A picture of one colour under varying opacity: its entry gives the colour as "coverage".
  static void KeepAsEntrySays(Texture& texture, const JsonObject& entry) {
    const std::vector<float> tint = entry.GetAsArray<float>("coverage");
    // Anything but three numbers leaves the texture as it was read.
    if (tint.size() != 3) return;
    texture.KeepAsCoverage(Color::FromBytes(static_cast<int>(tint[0]), static_cast<int>(tint[1]),
                                            static_cast<int>(tint[2])));
  }

  /// Keeps the pictures that the new scene shares with the old one.
  void ReleaseUnused() {
    // This must come first: the cached sprites hold their textures too, and no use count below
    // could fall to one.
    _sprites.clear();
    std::erase_if(_textures, [this](const auto& entry) {
      const std::shared_ptr<Texture>& texture = entry.second;
      // A count of one means that only this map holds the texture. Failed reads, kept as null, go
      // as well, so that the next scene tries them again.
      const bool isUnused = !texture || (texture.use_count() == 1 && !texture->IsPinned());
      // A picture read again later finds its smaller copy anew.
      if (isUnused) _pages.erase(entry.first);
      return isUnused;
    });
  }

  Sprite CutBuiltIn(const std::string& name, const JsonObject& entry) {
    const std::string file = entry.GetAsString("file");
    // A reference into the map, so the texture read below is stored for the other sprites of the
    // same file.
    std::shared_ptr<Texture>& texture = _textures[file];
    if (!texture) {
      texture = ReadBuiltIn(file);
      if (texture) KeepAsEntrySays(*texture, entry);
      if (texture && entry.Contains("small")) {
        const auto reader = [](const std::string& path) -> Texture::FileReader {
          return [path = Engine::Get().GetAssetsDir() / path] { return ReadFile(path); };
        };
        const std::string small = entry.GetAsString("small");
        AddPage(_pages, file, *texture, entry, Engine::Get().ReadAsset(small), reader);
      }
    }
    Sprite sprite = Cut(texture, name, entry, Shrink(_pages, file, texture.get()));
    // A sprite that covers less than the whole texture marks it as an atlas. Pinned, it survives
    // scene changes even while no sprite uses it.
    const bool isAtlas = sprite && sprite.GetUv().Size() != Vec2(1);
    if (isAtlas) texture->Pin();
    return sprite;
  }

  // The entry must hold four numbers each for "rect" and "border". Scaling the rectangle and the
  // pixels per unit alike keeps the size in units: at a shrink of 0.75, a width of 400 at 100 to a
  // unit becomes 300 at 75, still 4 units. The border is in units already and is not shrunk.
  static Sprite Cut(const std::shared_ptr<Texture>& texture, const std::string& name,
                    const JsonObject& entry, Vec2 shrink = Vec2(1)) {
    const auto at = [&](const char* key, int index) {
      return entry.GetAsArray<float>(key).at(index);
    };
    return {texture,
            {at("rect", 0) * shrink.x, at("rect", 1) * shrink.y, at("rect", 2) * shrink.x,
             at("rect", 3) * shrink.y},
            entry.GetAsFloat("scale", 1) * shrink.x,
            {at("border", 0), at("border", 1), at("border", 2), at("border", 3)},
            name};
  }

  /// What is cut from a picture is cut as much smaller from its copy.
  static Vec2 Shrink(const Pages& pages, const std::string& file, const Texture* texture) {
    const auto page = pages.find(file);
    if (page == pages.end() || !texture) return Vec2(1);
    const PixelSize& size = page->second.size;
    // The texture's present size against the full one: 1536 pixels of 2048 give 0.75, and the full
    // picture gives 1.
    return Vec2(texture->GetWidth(), texture->GetHeight()) / Vec2(size.width, size.height);
  }

  /// `start` holds the first bytes of the copy's file, enough for its size.
  static void AddPage(Pages& pages, const std::string& file, Texture& texture,
                      const JsonObject& entry, const std::optional<std::string>& start,
                      std::function<Texture::FileReader(const std::string&)> reader) {
    Page page{.file = file,
              .size = {texture.GetWidth(), texture.GetHeight()},
              .smallFile = entry.GetAsString("small"),
              .smallScale = entry.GetAsFloat("smallScale", 0),
              .reader = std::move(reader)};
    const std::optional<PixelSize> smallSize = Bitmap::ReadHeaderSize(start.value_or(""));
    // A copy whose size cannot be read, or that is no narrower than the picture, adds no page, and
    // the full picture stays.
    if (!smallSize || smallSize->width >= page.size.width) return;
    page.smallSize = *smallSize;
    // The page is stored before the choice, so that the choice is recorded in the stored page and
    // not in the local one.
    ChooseResolution(pages[file] = std::move(page), texture);
  }

  /// The copy where it has as many pixels to a unit as the screen, or more.
  static void ChooseResolution(Page& page, Texture& texture) {
    const Vec2 screen = Engine::Get().GetScreenSize();
    // The more demanding axis decides. A screen 1.5 times the reference width and 1.2 times its
    // height needs 1.5, which a smallScale of 1.5 meets and one of 1.4 does not.
    const float needed = std::max(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
    const bool isSmall = needed <= page.smallScale;
    // Records the new choice and stops if it equals the old one, so a screen change that keeps the
    // choice does not replace the file.
    if (std::exchange(page.isSmall, isSmall) == isSmall) return;
    texture.ReplaceFile(isSmall ? page.smallSize : page.size,
                        page.reader(isSmall ? page.smallFile : page.file));
  }

  JsonObject _index;
  Pages _pages;
  std::map<std::string, Sprite> _sprites;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
  // Ordered by owner rather than by address, so the keys keep their order after a source has
  // expired.
  std::map<std::weak_ptr<const AssetSource>, Downloaded, std::owner_less<>> _downloaded;
};

// The scale turns the insets' units into those of the rectangle. With y up, the bottom inset moves
// the lower corner and the top inset the upper one.
Rect Inset(const Rect& rect, const Insets& insets, Vec2 scale) {
  return Rect::FromCorners(rect.Min() + Vec2{insets.left, insets.bottom} * scale,
                           rect.Max() - Vec2{insets.right, insets.top} * scale);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : _texture(std::move(texture)) {
  if (!_texture) return;
  _size = Vec2(_texture->GetWidth(), _texture->GetHeight()) / pixelsPerUnit;
  _name = _texture->GetName();
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& pixels, float pixelsPerUnit,
               const Insets& border, std::string name) {
  // Without a texture or an area the sprite stays empty, which callers test for.
  if (!texture || pixels.IsEmpty()) return;
  const Vec2 whole(texture->GetWidth(), texture->GetHeight());
  _texture = std::move(texture);
  // The pixel rectangle counts y down from the top, texture coordinates up from the bottom. In a
  // texture 1000 high, a y of 100 and a height of 200 end at 300, so the coordinates start at 0.7
  // and reach 0.9.
  _uv = {pixels.x / whole.x, 1 - pixels.Max().y / whole.y, pixels.width / whole.x,
         pixels.height / whole.y};
  _size = pixels.Size() / pixelsPerUnit;
  _border = border;
  _name = std::move(name);
}

Sprite Sprite::Find(std::string_view name, const std::shared_ptr<const AssetSource>& source) {
  auto& library = Service<SpriteLibrary>();
  const Sprite own = source ? library.FindInSource(std::string(name), source) : Sprite();
  // A source may replace a built-in picture by using its name; what it lacks comes from the game's
  // own.
  return own ? own : library.FindBuiltIn(std::string(name));
}

Sprite Sprite::Load(std::string_view name, const std::shared_ptr<const AssetSource>& source) {
  Sprite sprite = Find(name, source);
  if (!sprite) LogError("There is no picture \"{}\"", name);
  return sprite;
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
  // The slash keeps a folder "run" from matching "runner/1".
  const std::string prefix = std::string(folder) + "/";
  std::vector<Sprite> sprites;
  for (const auto& [name, entry] : Service<SpriteLibrary>().GetIndex()) {
    if (name.starts_with(prefix)) sprites.push_back(Find(name));
  }
  // Sorted as text, so "run/10" comes before "run/2"; numbered frames need leading zeros to stay
  // in order.
  std::ranges::sort(sprites, {}, &Sprite::GetName);
  return sprites;
}

Sprite Sprite::Decode(std::string file, std::string name) {
  return Sprite(Texture::Decode(std::move(file), std::move(name)));
}

// Dividing by the size turns units into texture coordinates: 0.5 across 2 units makes a border of
// 0.4 units 0.1 wide. An empty sprite has no size to divide by and keeps its coordinates.
Rect Sprite::GetInnerUv() const { return *this ? Inset(_uv, _border, _uv.Size() / _size) : _uv; }

Rect Sprite::GetInnerRect(const Rect& rect, float borderScale) const {
  float scale = borderScale;
  // Shrinks the borders until opposite ones fit: two of 20 in a width of 30 get a scale of 0.75
  // and meet at 15. One scale serves both axes, so corners keep their shape, and the test avoids
  // dividing by zero.
  if (_border.Horizontal() > 0) scale = std::min(scale, rect.width / _border.Horizontal());
  if (_border.Vertical() > 0) scale = std::min(scale, rect.height / _border.Vertical());
  return Inset(rect, _border, {scale, scale});
}

Sprite FieldCodec<Sprite>::Read(const FieldValue& value) {
  const std::string& name = value.Text();
  // An empty text or "-" means no sprite on purpose and is not reported; an unknown name is.
  if (name.empty() || name == "-") return {};
  Sprite sprite = Sprite::Find(name, value.Source());
  if (!sprite) value.Fail("unknown sprite \"" + name + "\"");
  return sprite;
}

}  // namespace meridian
