#pragma once

#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;
class Text;

/// The count or mark on the corner of a button, tab or cell.
class Badge : public Component {
 public:
  static void Describe(Schema<Badge>& schema);

  bool GetVisibility() const { return _visibility; }
  /// Shows or hides the badge's object.
  void SetVisibility(bool visible);

  const std::string& GetText() const { return _text; }
  /// Sets the visibility flag too, but shows nothing by itself.
  void SetText(std::string text);
  void SetText(int number) { SetText(std::to_string(number)); }
  /// Takes the look of `image`.
  void SetImage(Ref<Image> image);
  void Reset();

 private:
  Routine Start() override;

  bool _visibility = false;
  Ref<Image> _badgeBackgroundImage;
  Ref<Image> _setBadgeBackgroundImage;
  Ref<Text> _badgeText;
  std::string _text;
};

}  // namespace meridian
