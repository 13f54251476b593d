#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;

/// The web shop of an outside payment provider, opened in the browser with a signed link.
class GemShop3razidController : public Component {
 public:
  struct SceneParam {
    std::string code;
  };

  static void Describe(Schema<GemShop3razidController>& schema);

  static void ChangeScene(std::string code = {}) {
    EnterScene("GemShop3razidScene", SceneParam{std::move(code)});
  }

  /// SHA-256 of the friend code, the time and the key shared with the provider, in lowercase hex.
  static std::string getDataHash(const std::string& friendCode, const std::string& timestamp);
  /// The provider's login page with the player's friend code, the time and the hash.
  static std::string MakeLink(const std::string& friendCode, int64_t unixSeconds);

  void OnPress3razidBtn();

 private:
  Routine Start() override;

  NotPackageTextureDownload _pictures;
  Ref<Image> _body;
  Ref<Image> _3razidButton;
};

}  // namespace meridian
