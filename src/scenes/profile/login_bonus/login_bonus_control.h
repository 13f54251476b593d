#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/home/windows/login_stamp.h"

namespace meridian {

class Image;
class Text;

/// One day's cell of the board; also the picture of today's present.
class LoginBunusItemControl : public Component {
 public:
  static void Describe(Schema<LoginBunusItemControl>& schema);

  void SetItem(const Sprite& sprite, float count);
  void SetMarks(bool isCleared, bool isNext);

 private:
  Ref<Image> _itemImage;
  Ref<Text> _counterText;
  Ref<GameObject> _nextImageObject;
  Ref<GameObject> _clearImageObject;
};

/// The popup of a login stamp campaign ("Prefabs/LoginBonus").
class LoginBonusControl : public Component {
 public:
  /// All loaded by the caller.
  struct Packages {
    PackageTextureLoginstamp stamp;
    PackageTextureItem item;
    PackageTextureAvatar avatar;
    PackageTextureCard card;
    PackageVoiceMypage voice;
  };

  static void Describe(Schema<LoginBonusControl>& schema);

  /// Shows the board once it is complete, and uncovers the screen. `panelImage` lies behind the
  /// popup and takes the campaign's picture.
  Routine InitAndShow(home::LoginStamp model, Packages packages, Ref<Image> panelImage,
                      Callback<> closeCallback);

 private:
  using Panel = home::LoginStamp::Panel;

  Routine BindPanels(home::LoginStamp model);
  Routine BindPanel(Ref<LoginBunusItemControl> cell, Panel panel, float day);
  Task<Sprite> LoadThumbnail(home::LoginStamp::Present present) const;
  void CallVoice();
  void Close();
  void OnClickHistory();

  std::vector<Ref<LoginBunusItemControl>> _loginBonusItems;
  Ref<GameObject> _guideImage;
  Ref<Image> _partnerImage;
  Ref<LoginBunusItemControl> _todayItem;
  Ref<Text> _countText;
  Ref<Text> _partnerText;
  Ref<Text> _todayItemText;

  Packages _packages;
  Ref<Image> _panelImage;
  std::string _voiceSheet;
  std::string _voiceSheetAndCue;
  Callback<> _closeCallback;
};

}  // namespace meridian
