/*
 * Plays the reveal of a draw as a chain of steps over three animation players, of which Play
 * leaves one active at a time. The first shows the opening and then the kind of a prize, the
 * second its rarity, the third the prize itself; each player's end handler starts the next step.
 * loopCount holds the current prize, counted from 1, and isFinish marks the closing summary. Tap
 * calls the end handler of the active player early, Skip jumps to the summary, and a tap or skip
 * after that goes to the result.
 */
#include "scenes/gacha/gacha_animation_controller.h"

#include <fmt/format.h>

#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "platform/animation/sprite_animation.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_result_controller.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

MERIDIAN_COMPONENT(GachaAnimationController);

namespace {

constexpr int kTen = 10;
/// Of 99 draws of the top rarity, so many play the special reveal.
constexpr int kSpecialChance = 30;

int ToInt(auto value) { return static_cast<int>(value); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement is never replaced again. The
  // searched text must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void GachaAnimationController::Describe(Schema<GachaAnimationController>& schema) {
  using Self = GachaAnimationController;
  schema.Field("tapAnnounce", &Self::tapAnnounce);
  schema.Field("animationController01", &Self::animationController01);
  schema.Field("animationController02", &Self::animationController02);
  schema.Field("animationController03", &Self::animationController03);
  schema.Field("thumbnailTIndex", &Self::thumbnailTIndex);
  schema.Field("thumbnailMIndex", &Self::thumbnailMIndex);
  schema.Field("thumbnailIndexes", &Self::thumbnailIndexes);
  schema.Field("_rarityStars", &Self::_rarityStars);
  schema.Handler("Tap", &Self::Tap);
  schema.Handler("Skip", &Self::Skip);
  schema.Handler("Process04", &Self::Process04);
}

Routine GachaAnimationController::Start() {
  const auto param = GetSceneParam<SceneParam>();
  _gachaResult = param ? param->gachaResult : nullptr;
  // The gacha is checked along with the result, because the masters and the item types below are
  // read through it.
  if (!_gachaResult || !_gachaResult->gacha) {
    LogWarning("The reveal was opened without a draw");
    GachaTopController::ChangeScene();
    co_return;
  }
  const size_t count = _gachaResult->Presents.size();
  // The prizes are the player's already: a count of any other number goes on to the result.
  if (count != 1 && count != kTen) {
    LogWarning("A draw of {} prizes is shown without its reveal", count);
    GoToResult();
    co_return;
  }
  // Compared with kTen later on, so CountType::Ten must have the value 10.
  countType = ToInt(count == 1 ? gacha::CountType::One : gacha::CountType::Ten);

  PackageTextureCard cards;
  PackageTextureAvatar avatars;
  if (!co_await LoadPackage({cards, avatars})) co_return;
  const gacha::Masters& masters = *_gachaResult->gacha->master;
  for (size_t index = 0; index < count; ++index) {
    std::shared_ptr<Texture> texture;
    std::string name;
    // A prize that cannot be described still adds an empty name and a null texture, so that both
    // vectors keep the same indexes as Presents.
    if (const auto prize =
            gacha::DescribePrize(masters, _gachaResult->Presents[index].HitPresentCode)) {
      name = prize->name;
      // The cast gives both branches the common base type, so the reference binds to the chosen
      // package without a copy.
      const auto& package = prize->kind == gacha::PrizeInfo::Kind::Card
                                ? static_cast<const PackageDataRequest&>(cards)
                                : avatars;
      texture = co_await package.LoadTexture(prize->thumbnailPath);
    }
    _thumbnails.push_back(texture);
    _prizeNames.push_back(std::move(name));
    // Each prize fills two slots, ten entries apart: prize 3 uses entries 3 and 13. Even a single
    // draw reads entries 0 and 10, and a list that is too short throws.
    animationController03->SetSlotTexture(thumbnailIndexes.at(index), texture);
    animationController03->SetSlotTexture(thumbnailIndexes.at(index + kTen), texture);
    // Skip can reach the closing loop before Process03 has run, so the first prize's picture is
    // put in place now, as is its name below.
    if (index == 0) {
      animationController03->SetSlotTexture(thumbnailTIndex, texture);
      animationController03->SetSlotTexture(thumbnailMIndex, texture);
    }
  }

  ShowPrizeName(0);
  MarkFinePrizes();
  tapAnnounce->SetActive(false);
  loopCount = 0;
  isFinish = false;
  for (const auto& player : {animationController01, animationController02, animationController03}) {
    player->Stop();
    player->OnUserData.AddListener(this, &GachaAnimationController::PlaySe);
  }
  animationController01->OnPlayEnd.AddListener(this, &GachaAnimationController::End01);
  animationController02->OnPlayEnd.AddListener(this, &GachaAnimationController::End02);
  animationController03->OnPlayEnd.AddListener(this, &GachaAnimationController::End03);

  co_await RemoveBars();
  Reveal();
  // The opening starts after the screen is revealed, so that none of it plays under the cover.
  Process01(false);
}

void GachaAnimationController::ShowPrizeName(size_t index) {
  for (const char* face : {"One", "OneRepeat", "OneNoRepeat"}) {
    const auto plate = animationController03->Object().Find(fmt::format("{}/Face/Name", face));
    // A face without a plate, or a plate without a text, is passed over.
    if (const Ref<Text> text = plate ? plate->GetComponent<Text>() : nullptr) {
      text->SetText(_prizeNames.at(index));
    }
  }
}

void GachaAnimationController::MarkFinePrizes() {
  for (const char* summary : {"Ten", "TenRepeat"}) {
    for (size_t index = 0; index < _gachaResult->Presents.size(); ++index) {
      // The mark is found by the prize's position: the eighth prize has C7 in both summaries. A
      // single draw touches only C0.
      const auto mark =
          animationController03->Object().Find(fmt::format("{}/Grid/C{}/Rare", summary, index));
      if (mark)
        mark->SetActive(gacha::ToRarity(_gachaResult->Presents[index]) !=
                        gacha::RarityClass::Normal);
    }
  }
}

// Stops and hides all three players before it shows the chosen one, so two steps never overlap on
// the screen.
void GachaAnimationController::Play(const Ref<SpriteAnimation>& controller, int animation,
                                    int playCount) {
  for (const auto& player : {animationController01, animationController02, animationController03}) {
    player->Stop();
    player->Object().SetActive(false);
  }
  activeController = controller;
  controller->Object().SetActive(true);
  controller->Play(animation, playCount);
  // Undoes the InputNG of Tap and Skip; each step that these two start ends in this method.
  UIManager::Instance().InputOK();
}

// False plays the opening and leaves loopCount alone; true moves on to the next prize.
void GachaAnimationController::Process01(bool skipStart) {
  if (!skipStart) return Play(animationController01, ToInt(Animation01::Start));
  loopCount += 1;
  // The count was raised just before, so the first prize has loopCount 1 and index 0.
  const GachaResult::Present& prize = _gachaResult->Presents.at(loopCount - 1);
  rarity = ToInt(gacha::ToRarity(prize));
  itemType = ToInt(gacha::ToItemType(*_gachaResult->gacha, prize.HitPresentCode));
  for (size_t star = 0; star < _rarityStars.size(); ++star) {
    // A rarity of 3 shows stars 0, 1 and 2 and hides the others.
    _rarityStars[star]->SetActive(static_cast<int64_t>(star) < prize.Rarity);
  }
  // A prize of another kind shows as a card; it is the player's all the same.
  Play(animationController01,
       ToInt(itemType == ToInt(gacha::ItemType::Avatar) ? Animation01::Avatar : Animation01::Card));
}

void GachaAnimationController::End01() {
  // This player ends twice for the first prize: after the opening, which leads to the prize's
  // kind, and after the kind, which leads to its rarity.
  if (animationController01->GetCurrentIndex() != ToInt(Animation01::Start)) return Process02();
  Process01(true);
}

void GachaAnimationController::Process02() {
  Animation02 reveal = Animation02::Normal;
  if (rarity == ToInt(gacha::RarityClass::Rare1)) reveal = Animation02::Rare1;
  if (rarity == ToInt(gacha::RarityClass::Rare2)) {
    // Chance picks only the animation; the prize and its rarity are already settled by the draw.
    reveal = Random::Range(1, 100) <= kSpecialChance ? Animation02::Special : Animation02::Rare2;
  }
  Play(animationController02, ToInt(reveal));
}

void GachaAnimationController::End02() { Process03(); }

void GachaAnimationController::Process03() {
  const auto& texture = _thumbnails.at(loopCount - 1);
  animationController03->SetSlotTexture(thumbnailTIndex, texture);
  animationController03->SetSlotTexture(thumbnailMIndex, texture);
  ShowPrizeName(loopCount - 1);
  // In a ten-draw, prizes 1 to 9 play OneNoRepeat and the tenth plays One. A single draw also
  // plays One.
  const bool isTen = countType == kTen;
  Play(animationController03,
       ToInt(isTen && loopCount < kTen ? Animation03::OneNoRepeat : Animation03::One));
}

void GachaAnimationController::End03() {
  const bool isTen = countType == kTen;
  if (!isFinish) {
    // A ten-draw goes on while loopCount is 1 to 9 and finishes at 10; a single draw finishes at
    // once.
    if (loopCount > 9 || !isTen) return Finish();
    return Process01(true);
  }
  // After the finish only the end of the Ten summary leads on, to its endless loop.
  if (isTen && animationController03->GetCurrentIndex() == ToInt(Animation03::Ten)) {
    tapAnnounce->SetActive(true);
    Play(animationController03, ToInt(Animation03::TenRepeat), SpriteAnimation::kEndless);
  }
}

void GachaAnimationController::Finish() {
  // Set before Play, so that End03 takes the next end for the summary's and a tap leaves for the
  // result.
  isFinish = true;
  if (countType == kTen) return Play(animationController03, ToInt(Animation03::Ten));
  tapAnnounce->SetActive(true);
  Play(animationController03, ToInt(Animation03::OneRepeat), SpriteAnimation::kEndless);
}

void GachaAnimationController::Process04() { Play(animationController03, ToInt(Animation03::Ten)); }

void GachaAnimationController::Tap() {
  if (isFinish) return GoToResult();
  // No step has started yet, for example while the pictures load, so there is nothing to cut
  // short.
  if (!activeController) return;
  UIManager::Instance().InputNG();
  OnActiveEnd();
}

// Runs the same handler as a natural end, so a tap and a finished animation take the same path.
void GachaAnimationController::OnActiveEnd() {
  if (activeController == animationController01) return End01();
  if (activeController == animationController02) return End02();
  End03();
}

void GachaAnimationController::Skip() {
  if (isFinish) return GoToResult();
  UIManager::Instance().InputNG();
  // The remaining prizes are not shown one by one; the summary does not depend on loopCount.
  Finish();
}

void GachaAnimationController::GoToResult() {
  // Without this guard a second tap during the change of scene would enter the result again.
  if (_isLeaving) return;
  _isLeaving = true;
  UIManager::Instance().InputNG();
  GachaResultController::ChangeScene(_gachaResult);
}

void GachaAnimationController::PlaySe(const std::string& userData) {
  // The animation data may hold typographic quotes, which JSON does not accept: {“se”:“x”} becomes
  // {"se":"x"}. Text that still does not parse, or has no se, plays nothing.
  const std::string text = ReplaceAll(ReplaceAll(userData, "“", "\""), "”", "\"");
  const auto data = Json::TryParseObject(text);
  const std::string se = data ? data->GetAsString("se") : "";
  if (!se.empty()) GetSound().Play(SoundChannelKind::Se, "BUILDIN_SE/" + se);
}

}  // namespace meridian
