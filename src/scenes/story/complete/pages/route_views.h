#pragma once

#include "scenes/story/complete/pages/abstract_information_view.h"

namespace meridian::story {
class LovePointGauge;
struct LovePoint;
}  // namespace meridian::story

// The pages that tell how the story and the partner's feelings stand.
namespace meridian::story::ticket_complete {

class FaceButton;

/// An ending, with its reward.
class RouteClearItemView : public AbstractInformationView {
 public:
  static void Describe(Schema<RouteClearItemView>& schema);

  /// An empty route stands for both.
  void Setup(const std::string& route, const BonusItem& bonusItem);

 private:
  Ref<Text> _leadText;
  Ref<Text> _description;
  Ref<Image> _itemImage;
};

/// The routes that are open at the coming choice.
class RouteView : public AbstractInformationView {
 public:
  static void Describe(Schema<RouteView>& schema);

  /// False when neither is.
  bool Setup(int lovePointA, int lovePointB, int requiredA, int requiredB);

 private:
  Ref<Text> _message;
};

/// A picture that invites the reader to another route.
class RouteAppealView : public AbstractInformationView {
 public:
  static void Describe(Schema<RouteAppealView>& schema);

  void Setup(const std::string& appealName);
  /// None without the picture.
  int InformationCount() const override;

 private:
  Ref<Image> _appealImage;
};

class LovePointView : public AbstractInformationView {
 public:
  static void Describe(Schema<LovePointView>& schema);

  void Set(const LovePoint& lovePoint);

 private:
  Ref<LovePointGauge> _parameterGauge;
  Ref<Text> _resultText;
};

/// The preview of the next chapter.
class OutlineView : public AbstractInformationView {
 public:
  static void Describe(Schema<OutlineView>& schema);

  void Setup(int nextChapterNo, const std::string& outline);
  void Show() override;

 private:
  Routine SetupFace();

  Ref<FaceButton> _face;
  Ref<Text> _caption;
  Ref<Text> _outline;
};

}  // namespace meridian::story::ticket_complete
