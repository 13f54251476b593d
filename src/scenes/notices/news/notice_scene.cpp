#include "scenes/notices/news/notice_scene.h"

#include <algorithm>

#include "core/screen.h"
#include "net/request.h"
#include "scenes/notices/news/info_list_view.h"
#include "scenes/notices/news/news_modal.h"
#include "ui/dialogs.h"

namespace meridian {

MERIDIAN_COMPONENT(NoticeScene);

void NoticeScene::ChangeScene() { EnterScene("NoticeScene", SceneParam{}); }

void NoticeScene::Describe(Schema<NoticeScene>& schema) {
  schema.Field("_all", &NoticeScene::_all);
  schema.Field("_eve", &NoticeScene::_eve);
  schema.Field("_imp", &NoticeScene::_imp);
  schema.Field("_inf", &NoticeScene::_inf);
}

Routine NoticeScene::Start() {
  co_await CoverScreen();
  _modal = CreateDialog<NewsModal>("Prefabs/NewsModal");
  _modal->OnClick.AddListener(this, &NoticeScene::OnModalClickButton);

  StartRoutine(SetUpTabView("", _all));
  StartRoutine(SetUpTabView("eve", _eve));
  StartRoutine(SetUpTabView("imp", _imp));
  StartRoutine(SetUpTabView("inf", _inf));
  // If one of them fails, a notice leads back to the title.
  co_await Until([this] {
    return std::ranges::all_of(GetLists(), [](const auto& list) { return list->IsSetUpDone(); });
  });
  co_await SetUpHeader("TITLE_INFORMATION", {.backButton = false});
  Reveal();
}

Routine NoticeScene::SetUpTabView(std::string category, Ref<InfoListViewController> view) {
  const JsonObject query{{"category", category}, {"page", Page}, {"limit", Limit}};
  const auto reply = co_await RequestUser(this, {{"news/list", query}});
  if (reply) view->Bind(News(reply->GetObject("news/list")), _modal);
}

void NoticeScene::OnModalClickButton(Ref<Modal>, int) {
  for (const auto& list : GetLists()) list->DisableNewMark(_modal->GetReadPostData());
  _modal->RemoveWebview();
  _modal->Close();
}

}  // namespace meridian
