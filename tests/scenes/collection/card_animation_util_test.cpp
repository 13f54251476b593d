/*
 * Checks at which depth the cameras of an animation prefab end up on a layer, and that destroying
 * the animation empties that layer again.
 */
#include "scenes/collection/card_animation_util.h"

#include "platform/graphics/camera.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

using CardAnimationUtilTest = CoreTest;

TEST_F(CardAnimationUtilTest, CamerasEndJustBelowTheReferenceAndKeepTheirDistance) {
  const auto layer = GameObject::Create("Layer");
  CardAnimationUtil util;
  util.Init(layer, Template::Parse(R"(<Camera depth="10"/>)").Instantiate<Camera>(), nullptr,
            false);
  util.SetPrefab(Template::Parse(R"(<Object><Camera depth="0"/><Camera depth="2"/></Object>)"));

  const auto cameras = layer->GetComponentsInChildren<Camera>();
  ASSERT_EQ(cameras.size(), 2u);
  // The highest prefab camera goes to 10 - 1 = 9, and the other stays 2 below it at 7.
  EXPECT_EQ(cameras[0]->GetDepth(), 7);
  EXPECT_EQ(cameras[1]->GetDepth(), 9);
  util.destroyAnimationObject();
  EXPECT_EQ(layer->GetChildCount(), 0);
}

}  // namespace
}  // namespace meridian
