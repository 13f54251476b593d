#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/graphic.h"
#include "platform/web/page_picture.h"

namespace meridian {

/// Draws a laid-out page downward from its object's pivot, which is its top left corner.
class PageGraphic : public Graphic {
 public:
  /// Canvas units to a CSS pixel: a page is 375 pixels wide across the screen, as on a phone.
  static constexpr float kScale = 2;

  static Vec2 ToLocal(Vec2 pagePoint) { return {pagePoint.x * kScale, -pagePoint.y * kScale}; }
  static Vec2 ToPage(Vec2 local) { return {local.x / kScale, -local.y / kScale}; }

  PageGraphic() : Graphic(/*raycastTarget=*/true) {}

  void SetPicture(std::shared_ptr<const PagePicture> picture) { ChangeMesh(_picture, picture); }
  /// What lies under the page.
  void SetPaper(Color paper) { ChangeMesh(_paper, paper); }

  std::string GetText() const;
  /// The middle of the word in which `text` starts, in page space.
  std::optional<Vec2> FindText(std::string_view text) const;

  bool IsPixelAligned() const override { return true; }

 private:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;

  std::shared_ptr<const PagePicture> _picture;
  Color _paper = Color::White();
};

}  // namespace meridian
