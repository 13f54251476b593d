/*
 * Connects a package's code and manifest with the binder that reads its files, and turns those
 * files into textures, sprites, JSON and templates. `Setup` chooses the binder, which still has to
 * be bound to partitions before an archive can be read. Each load takes what it needs from the
 * state when it is called and hands it to a free routine that awaits the bytes and converts them.
 * Without a binder the loads still return a routine, which yields nothing.
 */
#include "resources/package_data_request.h"

#include "foundation/json/json.h"
#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "resources/asset_bundle.h"
#include "resources/resource_notices.h"

namespace meridian {

// Held through a `shared_ptr`, so whatever shares that pointer sees the same binder and settings.
// The constructor gives only the first three members, and the rest keep the defaults here.
struct PackageDataRequest::State {
  std::string code;
  DecryptTypes decryptType;
  AfterBind afterBind;
  bool autoBind = true;
  Manifest manifest = {};
  std::shared_ptr<BaseBinder> binder = {};
};

// The routines here are free functions, so that none of them depends on its request's life.
namespace {

using Read = Task<std::optional<std::string>>;

// Lets callers await a result in the same way whether or not there is a binder.
Read ReadNothing() { co_return std::nullopt; }

// Gives null both for a missing file, which is logged here, and for bytes that do not decode.
Task<std::shared_ptr<Texture>> DecodeTexture(Read read, Texture::FileReader readAgain,
                                             std::string name) {
  auto bytes = co_await read;
  if (!bytes) {
    LogError("There is no picture \"{}\"", name);
    co_return nullptr;
  }
  const auto texture = Texture::Decode(std::move(*bytes), std::move(name));
  // Without a reader, as for a directory package, the texture is left as it was decoded.
  if (texture && readAgain) texture->SetFileReader(std::move(readAgain));
  co_return texture;
}

/// Empty unless the package is an archive, which then stays open for it.
Texture::FileReader MakeReader(const BaseBinder* binder, const std::string& path) {
  const auto* archives = dynamic_cast<const ArchiveBinder*>(binder);
  if (!archives) return {};
  // Copies the list of archives, so the reader depends on neither the binder nor a later change of
  // it.
  return [files = archives->GetArchiveFsBinder(), path] { return files.Read(path); };
}

Task<Sprite> MakeSprite(Task<std::shared_ptr<Texture>> load) { co_return Sprite(co_await load); }

Routine ShowSprite(Ref<Image> image, Task<Sprite> load) {
  const Sprite sprite = co_await load;
  // Tested after the wait, since the image may have gone while the picture loaded. A failed load
  // still sets a sprite, one made from a null texture.
  if (image) image->SetSprite(sprite);
}

Routine DeliverJson(Read read, std::function<void(std::optional<JsonObject>)> receiver) {
  const auto text = co_await read;
  // Without text the receiver is not called at all, and the test comes first so that an empty
  // optional is not dereferenced. Text that was read is parsed inside the guard together with the
  // receiver, and only a false result from the guard leads to the notice.
  if (!text || RunGuarded([&] { receiver(Json::TryParseObject(*text)); })) co_return;
  LogError("ReadDataCallback: ShowCanNotReadResourceNotice");
  Service<ResourceNotices>().ShowCanNotReadResourceNotice();
}

Task<std::optional<std::shared_ptr<AssetBundle>>> OpenNothing() { co_return std::nullopt; }

Task<Template> OpenTemplate(Task<std::optional<std::shared_ptr<AssetBundle>>> open,
                            std::string assetName) {
  // Folds two cases into null: no such file, and a file that is no bundle.
  const auto bundle = (co_await open).value_or(nullptr);
  if (!bundle) co_return Template();
  Template asset = bundle->LoadAsset(assetName);
  // Reached only with an open bundle, so the message means that the template is missing or
  // malformed, not the bundle.
  if (!asset) LogError("[{}]: not included in AssetBundle.", assetName);
  co_return asset;
}

}  // namespace

PackageDataRequest::PackageDataRequest(std::string code, DecryptTypes decryptType,
                                       AfterBind afterBind)
    : _state(std::make_shared<State>(State{std::move(code), decryptType, afterBind})) {}

const std::string& PackageDataRequest::Code() const { return _state->code; }

PackageDataRequest::DecryptTypes PackageDataRequest::DecryptType() const {
  return _state->decryptType;
}

bool PackageDataRequest::IsAutoBind() const { return _state->autoBind; }

void PackageDataRequest::SetAutoBind(bool autoBind) { _state->autoBind = autoBind; }

const Manifest& PackageDataRequest::GetManifest() const { return _state->manifest; }

const std::shared_ptr<BaseBinder>& PackageDataRequest::GetBinder() const { return _state->binder; }

void PackageDataRequest::SetBinder(std::shared_ptr<BaseBinder> binder) {
  _state->binder = std::move(binder);
}

Task<std::shared_ptr<Texture>> PackageDataRequest::LoadTexture(std::string path) const {
  // `path` is copied for each use and not moved, because the order in which the arguments are
  // evaluated is not fixed. The name joins code and path, as in "PackageTextureItem:/a.png".
  return DecodeTexture(LoadString(path), MakeReader(_state->binder.get(), path),
                       Code() + ":" + path);
}

Task<Sprite> PackageDataRequest::LoadSprite(std::string path) const {
  return MakeSprite(LoadTexture(std::move(path)));
}

Routine PackageDataRequest::LoadSprite(Ref<Image> image, std::string path) const {
  return ShowSprite(image, LoadSprite(std::move(path)));
}

Read PackageDataRequest::LoadString(std::string path) const {
  // The binder is looked up now, not when the routine is awaited, so a later `SetBinder` does not
  // affect a read already requested.
  return _state->binder ? _state->binder->LoadByte(std::move(path)) : ReadNothing();
}

Routine PackageDataRequest::LoadJsonAsDictionary(
    std::string path, std::function<void(std::optional<JsonObject>)> receiver) const {
  return DeliverJson(LoadString(std::move(path)), std::move(receiver));
}

Task<Template> PackageDataRequest::LoadAssetBundle(std::string path, std::string assetName) const {
  return OpenTemplate(LoadBundle(std::move(path)), std::move(assetName));
}

Task<std::optional<std::shared_ptr<AssetBundle>>> PackageDataRequest::LoadBundle(
    std::string path) const {
  return _state->binder ? _state->binder->LoadBundle(std::move(path)) : OpenNothing();
}

// Puts a new, unbound binder in place of any earlier one. Whoever still holds the old one, such as
// a waiting cue sheet replacement, keeps it alive.
void PackageDataRequest::Setup(const Manifest& manifest) {
  _state->manifest = manifest;
  if (manifest.filesystem == FileSystemType::Directory) {
    _state->binder = std::make_shared<DirectoryBinder>();
  } else {
    // Serves both `PAK` and `AssetBundle`, which are read in the same way.
    _state->binder = std::make_shared<ArchiveBinder>();
  }
}

// Call it once the binder is bound: the built-in sound hooks take the binder from the request, and
// an archive binder with nothing in it is passed over.
void PackageDataRequest::PostRequestCallback() const {
  if (_state->afterBind) _state->afterBind(*this);
}

}  // namespace meridian
