#pragma once

#include <array>
#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

class InfoListViewController;
class Modal;
class NewsModal;

/// The news, in four tabs.
class NoticeScene : public Component {
 public:
  struct SceneParam {};

  static constexpr int Page = 1;
  static constexpr int Limit = 20;

  static void ChangeScene();
  static void Describe(Schema<NoticeScene>& schema);

 private:
  Routine Start() override;
  Routine SetUpTabView(std::string category, Ref<InfoListViewController> view);
  void OnModalClickButton(Ref<Modal> modal, int index);
  std::array<Ref<InfoListViewController>, 4> GetLists() const { return {_all, _eve, _imp, _inf}; }

  Ref<InfoListViewController> _all;
  Ref<InfoListViewController> _eve;
  Ref<InfoListViewController> _imp;
  Ref<InfoListViewController> _inf;
  Ref<NewsModal> _modal;
};

}  // namespace meridian
