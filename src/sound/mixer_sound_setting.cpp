/*
 * Keeps the list of loaded cue sheets that names are looked up in. `Initialize()` must come first,
 * as adding is refused until then. Each sheet is read once, through a caller's reader or from the
 * built-in folder, and then handed out by shared pointer until it is removed.
 */
#include "sound/mixer_sound_setting.h"

#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/scene/engine.h"

namespace meridian {
namespace {

constexpr std::string_view kBuiltInPrefix = "BUILDIN_";

// Sheet names also come from the server and from web pages.
bool IsPlainFileName(const std::string& name) {
  // The length is given because the set ends in a NUL character, which a plain literal would lose.
  constexpr std::string_view kSeparators("/\\\0", 3);
  return !name.empty() && name.find_first_of(kSeparators) == std::string::npos;
}

}  // namespace

std::string_view NameOf(AddCueSheetStatus status) {
  switch (status) {
    case AddCueSheetStatus::NotInitialized:
      return "NotInitialized";
    case AddCueSheetStatus::AcbFileNotFound:
      return "AcbFileNotFound";
    case AddCueSheetStatus::AlreadyRegistered:
      return "AlreadyRegistered";
    case AddCueSheetStatus::Success:
      break;
  }
  return "Success";
}

// Drops the sheets already loaded, built-in ones included, so they have to be added again.
void MixerSoundSetting::Initialize(std::string folder) {
  _folder = std::move(folder);
  _sheets.clear();
  _initialized = true;
}

AddCueSheetStatus MixerSoundSetting::AddCueSheet(const std::string& name,
                                                 CueSheet::FileReader package) {
  if (!_initialized) return AddCueSheetStatus::NotInitialized;
  // Tested before anything is read: a second sheet of the same name never replaces the first, even
  // from another package.
  if (FindCueSheet(name)) return AddCueSheetStatus::AlreadyRegistered;
  // Wave banks are read on the thread that mixes, which must not reach the engine.
  const std::filesystem::path folder = Engine::Get().GetAssetsDir() / _folder;
  const CueSheet::FileReader builtIn = [folder](const std::string& fileName, FilePart part) {
    const auto file = SafeJoin(folder, fileName);
    return file ? std::optional<std::string>(ReadFile(*file, part)) : std::nullopt;
  };
  // The name is checked before either reader is used. A refused name and a failed load both leave
  // a null sheet and give the same status.
  auto sheet = IsPlainFileName(name) ? CueSheet::Load(name, package ? package : builtIn) : nullptr;
  if (!sheet) {
    LogError("The cue sheet \"{}\" is missing or unreadable", name);
    return AddCueSheetStatus::AcbFileNotFound;
  }
  _sheets.push_back({name, std::move(sheet)});
  return AddCueSheetStatus::Success;
}

void MixerSoundSetting::RemoveCueSheet(const std::string& name) {
  std::erase_if(_sheets, [&](const Entry& entry) { return entry.name == name; });
}

void MixerSoundSetting::RemoveAllCueSheet() {
  // Logs the built-in sheets too, although the next step keeps them.
  for (auto entry = _sheets.rbegin(); entry != _sheets.rend(); ++entry) LogInfo("{}", entry->name);
  std::erase_if(_sheets,
                [](const Entry& entry) { return !entry.name.starts_with(kBuiltInPrefix); });
}

bool MixerSoundSetting::Exists(const MixerCueInfo& cue) const {
  const auto sheet = FindCueSheet(cue.CueSheet);
  return sheet && sheet->Find(cue.Cue);
}

// The caller shares ownership, so a sheet removed while somebody still holds it lives on until the
// last holder lets go.
std::shared_ptr<CueSheet> MixerSoundSetting::FindCueSheet(const std::string& name) const {
  const auto found = std::ranges::find(_sheets, name, &Entry::name);
  return found == _sheets.end() ? nullptr : found->sheet;
}

}  // namespace meridian
