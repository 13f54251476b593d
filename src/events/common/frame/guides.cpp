/*
 * Loads, shows and remembers the picture guides of an event's screens. GuideManager checks the
 * read marks, loads the package and guide file, and builds a GuideModal with its first page ready.
 * The load happens in ShowModal or ahead of it in Prepare, which hands its result over through
 * `_prepared`. Dismissing the dialog saves the read mark and then runs the caller's callback.
 */
#include "events/common/frame/guides.h"

#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/dialogs.h"

namespace meridian::events {

MERIDIAN_COMPONENT(GuideModal);

Guide::Guide(const JsonObject& guideData) : _title(guideData.GetAsString("title")) {
  for (const JsonObject& page : guideData.GetAsArray("images")) {
    _sequenceDataList.push_back({page.GetAsString("id"), page.GetAsInt("scroll") == 1});
  }
}

Option<Guide> Guide::Find(std::string_view fileText, std::string_view key) {
  const auto file = Json::TryParseObject(fileText);
  if (!file) {
    LogWarning("An event's guide file is no JSON object");
    return {};
  }
  const auto guide = file->GetAsDictionary("guides").GetAsDictionaryOption(key);
  if (!guide) return {};
  Guide found(*guide);
  // CurrentSequenceData indexes the page list without a check, so a guide without pages must not
  // get past here.
  if (found.SequenceDataList().empty()) {
    LogWarning("The event's guide \"{}\" has no pages", key);
    return {};
  }
  return found;
}

std::string GuideStorage::CreateGuideString(const EventRecord& mst, int modalType) {
  return mst.event_cd + ":" + std::to_string(modalType);
}

bool GuideStorage::IsReaded(const EventRecord& mst, int modalType) {
  const std::string stored = UserConfig::GetScenarioEventGuideStatus();
  const std::string entry = CreateGuideString(mst, modalType);
  size_t begin = 0;
  // The stored text ",E1:0,E1:10" splits into "", "E1:0" and "E1:10". Entries are compared whole,
  // so a search for "E1:1" does not match "E1:10". After the last entry `begin` becomes size + 1,
  // which ends the loop.
  while (begin <= stored.size()) {
    const size_t end = std::min(stored.find(SEPARATOR, begin), stored.size());
    if (std::string_view(stored).substr(begin, end - begin) == entry) return true;
    begin = end + 1;
  }
  return false;
}

// Appends without looking for an equal entry; LoadModal has already turned away guides marked as
// read.
void GuideStorage::Save(const EventRecord& mst, int modalType) {
  // An empty preference splits into one empty entry, so the first entry follows a comma.
  UserConfig::SetScenarioEventGuideStatus(UserConfig::GetScenarioEventGuideStatus() + SEPARATOR +
                                          CreateGuideString(mst, modalType));
}

void GuideModal::Describe(Schema<GuideModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("closeButton", &GuideModal::closeButton);
  schema.Field("nextButton", &GuideModal::nextButton);
  schema.Field("mainImage", &GuideModal::mainImage);
  schema.Handler("OnClickButton", &GuideModal::OnClickButton);
  schema.Handler("OnDismissEvent", &GuideModal::OnDismissEvent);
}

Routine GuideModal::Init(PackageDataRequest package, const EventRecord& mst, Guide guide) {
  SetTitle(guide.Title());
  _package = std::move(package);
  // The dialog keeps its own copy of the record, because later pages are loaded long after the
  // caller's reference may be gone.
  _mst = std::make_shared<const EventRecord>(mst);
  _guide = std::move(guide);
  co_await ShowGuide();
}

Routine GuideModal::ShowGuide() {
  const Guide& guide = *_guide;
  const bool hasNext = guide.HasNextSequence();
  nextButton->Object().SetActive(hasNext);
  closeButton->Object().SetActive(!hasNext);
  co_await AssetsLoader::SyncLoadSprite(
      _package, *_mst, mainImage,
      "common/guides/" + guide.CurrentSequenceData().image_name + ".png");
  // The page's own size, narrowed to the dialog's width.
  const Vec2 size = mainImage->GetSprite().GetSize();
  const float width = Content ? Content->GetSize().x : 0;
  // A sprite of 1200 by 800 in a dialog 600 wide gets scale 0.5 and becomes 600 by 400. Narrower
  // sprites, or a dialog without a known width, keep scale 1.
  const float scale = width > 0 && size.x > width ? width / size.x : 1;
  if (size.x > 0) mainImage->Object().SetSize(size * scale);
}

void GuideModal::OnClickButton(Ref<Modal>, int index) {
  // `index` is a position in Buttons; one out of range, or of a button that is neither close nor
  // next, does nothing.
  if (index < 0 || index >= std::ssize(Buttons)) return;
  if (Buttons[index] == closeButton) return Close();
  if (Buttons[index] == nextButton && _guide && _guide->HasNextSequence()) {
    _guide->ProcessSequence();
    StartRoutine(ShowGuide());
  }
}

// The callback is taken out before it runs, so a repeated dismissal does not run it twice.
void GuideModal::OnDismissEvent() { std::exchange(ModalCloseCallback, {})(); }

void GuideManager::Describe(Schema<GuideManager>& schema) {
  schema.Field("modalTemplate", &GuideManager::modalTemplate);
}

Routine GuideManager::ShowModal(Callback<> closeCb, Callback<> noModalCb) {
  _closeCb = std::move(closeCb);
  // Waits for a Prepare under way instead of loading the guide a second time.
  if (_isPreparing) co_await While([this] { return _isPreparing; });
  Loaded loaded;
  if (_prepared) {
    // Taking the dialog out leaves `_prepared` empty, so the next call loads afresh and OnDestroy
    // leaves the shown dialog alone.
    loaded = *std::exchange(_prepared, {});
  } else {
    loaded = co_await LoadModal();
  }
  // After a failed load neither callback runs.
  if (!loaded.isLoaded) co_return;  // A notice leads to the title.
  if (!loaded.modal) {
    noModalCb();
    co_return;
  }
  loaded.modal->ModalCloseCallback = {this, &GuideManager::OnCloseModal};
  loaded.modal->Show();
}

Routine GuideManager::Prepare() {
  _isPreparing = true;
  // The result is stored before the flag falls, so a waiting ShowModal finds it.
  _prepared = co_await LoadModal();
  _isPreparing = false;
}

std::string_view GuideManager::GuideKey() const {
  const std::span<const std::string_view> keys = GuideKeys();
  // With two keys, a modalType of 2 or -1 gives an empty key instead of reading past the span.
  return modalType >= 0 && modalType < std::ssize(keys) ? keys[modalType] : std::string_view();
}

Task<GuideManager::Loaded> GuideManager::LoadModal() {
  // Kept for OnCloseModal, so the read mark goes to the event whose guide was loaded, even if
  // another has become active since.
  _mst = ActiveEvent();
  // Checked before the package is requested, so a guide already read costs no load.
  if (!_mst || (KeepsReadMarks() && GuideStorage::IsReaded(*_mst, modalType))) {
    co_return Loaded{.isLoaded = true};
  }
  const PackageDataRequest package = EventPackage();
  if (!co_await LoadPackage({package})) co_return Loaded{};
  const auto text = co_await AssetsLoader::LoadGuides(package, *_mst);
  auto guide = text ? Guide::Find(*text, GuideKey()) : Option<Guide>();
  if (!guide) co_return Loaded{.isLoaded = true};
  const auto modal = CreateDialog<GuideModal>(modalTemplate);
  // Waits for the first page's picture, so the dialog is complete when it is handed over.
  co_await modal->Init(package, *_mst, std::move(*guide));
  co_return Loaded{.isLoaded = true, .modal = modal};
}

void GuideManager::OnDestroy() {
  if (_prepared && _prepared->modal) _prepared->modal->Object().Destroy();
}

void GuideManager::OnCloseModal() {
  // Saved before the callback runs, so a callback that asks for the guide again finds it read.
  if (_mst && KeepsReadMarks()) GuideStorage::Save(*_mst, modalType);
  std::exchange(_closeCb, {})();
}

}  // namespace meridian::events
