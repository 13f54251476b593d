#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class SpriteAnimation;
class Texture;
struct GachaResult;

/// The reveal of a draw: the opening, then for each prize whether a card or an avatar item comes,
/// its rarity, and the prize; at the end the ten prizes together, or the one in a loop.
class GachaAnimationController : public Component {
 public:
  struct SceneParam {
    std::shared_ptr<GachaResult> gachaResult;
  };

  enum class Animation01 { Start = 0, Avatar = 1, Card = 2 };
  enum class Animation02 { Normal = 0, Rare1 = 1, Rare2 = 2, Special = 3 };
  enum class Animation03 { One = 0, OneRepeat = 1, OneNoRepeat = 2, Ten = 3, TenRepeat = 4 };

  /// The draw's confirmation has covered the screen already.
  static void ChangeScene(std::shared_ptr<GachaResult> gachaResult) {
    AppSceneManager::Instance().LoadScene("GachaAnimationScene", true,
                                          SceneParam{std::move(gachaResult)});
  }

  static void Describe(Schema<GachaAnimationController>& schema);

  void Tap();
  void Skip();
  void Process04();

 private:
  Routine Start() override;
  /// Writes that prize's name on the plate of the single card.
  void ShowPrizeName(size_t index);
  /// Lights up the prizes of rarity 4 or more in the summary of a ten-draw.
  void MarkFinePrizes();
  void Play(const Ref<SpriteAnimation>& controller, int animation, int playCount = 1);
  void Process01(bool skipStart);
  void Process02();
  void Process03();
  void Finish();
  void End01();
  void End02();
  void End03();
  void OnActiveEnd();
  void PlaySe(const std::string& userData);
  void GoToResult();

  Ref<GameObject> tapAnnounce;
  Ref<SpriteAnimation> animationController01;
  Ref<SpriteAnimation> animationController02;
  Ref<SpriteAnimation> animationController03;
  int thumbnailTIndex = 0;
  int thumbnailMIndex = 0;
  std::vector<int> thumbnailIndexes;
  std::vector<Ref<GameObject>> _rarityStars;

  std::shared_ptr<GachaResult> _gachaResult;
  std::vector<std::shared_ptr<Texture>> _thumbnails;
  std::vector<std::string> _prizeNames;
  int itemType = 0;
  int rarity = 0;
  int countType = 0;
  int loopCount = 0;
  bool isFinish = false;
  bool _isLeaving = false;
  Ref<SpriteAnimation> activeController;
};

}  // namespace meridian
