/*
 * Shows the message text and lets effects move the window as they would any other layer. Showing
 * and hiding switch the whole object on and off, so IsVisible reads that state and not a flag of
 * its own.
 */
#pragma once

#include <string>
#include "platform/scene/component.h"
#include "story/driver/stage/layers/layer.h"

namespace meridian::story {

class NovelTextArea;

/// The message window. It is also a layer, so that effects can shake it.
class NovelWindow : public Component, public virtual IRelocatableLayer {
 public:
  static void Describe(Schema<NovelWindow>& schema);

  bool IsVisible() const { return Object().IsActive(); }
  void SetText(const std::string& message);
  Vec3 GetScale() const { return Object().GetLocalScale(); }
  void SetScale(Vec3 scale) { Object().SetLocalScale(scale); }

  std::string GetName() const override { return "window"; }
  Vec3 GetOrigin() const override { return _origin; }
  Rect GetRect() const override { return Object().GetRect(); }
  Vec3 GetPosition() const override { return Object().GetLocalPosition(); }
  // Leaves `_origin` alone, so an effect can always find the way back through GetOrigin.
  void SetPosition(Vec3 position) override { Object().SetLocalPosition(position); }
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

 private:
  void Awake() override;

  Ref<NovelTextArea> _text;
  // Local, like GetPosition; zero until Awake has read the real place.
  Vec3 _origin{0, 0, 0};
};

}  // namespace meridian::story
