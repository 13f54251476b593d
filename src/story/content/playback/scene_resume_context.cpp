/*
 * Rebuilds what was running at a saved scene without playing the scenes before it. Resume follows
 * the links from the first scene, writes the skipped texts to the backlog and folds each skipped
 * scene into a SceneResumeContext. Prepare turns the result into commands, which GetCommand hands
 * out before the ticket's own. The updates have to come in reading order and before Prepare,
 * because later scenes replace or end what earlier ones started.
 */
#include "story/content/playback/scene_resume_context.h"

#include <algorithm>

#include "story/driver/backlog/text_log.h"

namespace meridian::story {
namespace {

/// An entry replaces the one on its channel; an exit entry only removes it.
template <class Entry>
void UpdateChannels(std::vector<Entry>& running, const std::vector<Entry>& entries) {
  // Entries apply in order, so the last one for an Id wins. With 1 and 2 running, a new 1 leaves
  // 2, 1: a replacement moves to the end.
  for (const Entry& entry : entries) {
    std::erase_if(running, [&](const Entry& other) { return other.Id == entry.Id; });
    if (entry.Effect) running.push_back(entry);
  }
}

/// Empty at a choice whose answer is unknown.
std::string GetNextSceneCode(const StoryScene& scene, Option<int> selectionId) {
  if (!scene.Choices) return scene.NextSceneCode;
  // One answer serves every choice on the way. A choice that does not offer this id yields an
  // empty code, which ends the walk.
  const auto answer = selectionId.FlatMap([&](int id) { return scene.Choices->Find(id); });
  return answer ? answer->NextScene : "";
}

void AddTextLog(NovelContext& context, const StoryScene& scene) {
  const auto& speech = scene.Speech;
  if (!speech.Text) return;
  AddTextLogService::Log(context, TextIdentity{scene.Code}, speech.Speaker, *speech.Text,
                         speech.Voice.Map(std::mem_fn(&scenes::Voice::SoundSourceName)));
}

}  // namespace

SceneResumeContext::SceneResumeContext(std::shared_ptr<StoryTicket> ticket,
                                       const Option<std::string>& lastSceneCode,
                                       Option<int> selectionId)
    : _ticket(std::move(ticket)) {
  if (lastSceneCode) _ticket->SetSceneCode(*lastSceneCode);
  if (selectionId) _ticket->ReserveChoice(*selectionId);
}

void SceneResumeContext::Update(const StoryScene& scene) {
  using SeEffect = scenes::Se::SeEffect;
  // A scene without a Bgm entry lets the music go on; an entry that will not be played ends it.
  // The cut-in below follows the same rule.
  if (scene.Bgm) Bgm = scene.Bgm->WillBePlayed() ? scene.Bgm : std::nullopt;
  // An effect other than Stop or Loop leaves the remembered loop alone.
  if (scene.Se && scene.Se->Effect == SeEffect::Stop) Se = {};
  if (scene.Se && scene.Se->Effect == SeEffect::Loop) Se = scene.Se;
  UpdateChannels(AnimationEffects, scene.AnimationEffects);
  if (scene.CutIn) CutIn = scene.CutIn->WillShow ? scene.CutIn : std::nullopt;
  UpdateChannels(Popups, scene.Popups);
}

void SceneResumeContext::Prepare() {
  _restoring = {};
  for (auto& command : AnimationCommandGenerator::Generate(AnimationEffects, Popups)) {
    _restoring.Add(std::move(command));
  }
  SoundCommandGenerator::GenerateBgm(Bgm, _restoring);
  SoundCommandGenerator::GenerateSe(Se, _restoring);
  if (CutIn) _restoring.Add(CutinCommandGenerator::GenerateCommand(*CutIn));
}

CommandPtr SceneResumeContext::GetCommand() {
  CommandPtr command = _restoring.Take();
  return command ? std::move(command) : _ticket->GetCommand();
}

std::vector<const StoryScene*> ResumeSceneService::FilterScenes(const StoryTicket& ticket,
                                                                const std::string& lastSceneCode,
                                                                Option<int> selectionId) {
  std::vector<const StoryScene*> walked;
  const StoryScene* scene = ticket.FindScene(ticket.FirstSceneCode);
  // Stops before the saved scene, which the ticket plays itself, at a code without a scene, or at
  // a scene already walked. If A and B link to each other and C is saved, the result is A, B.
  while (scene && scene->Code != lastSceneCode && std::ranges::count(walked, scene) == 0) {
    walked.push_back(scene);
    scene = ticket.FindScene(GetNextSceneCode(*scene, selectionId));
  }
  return walked;
}

std::string ResumeSceneService::RewindToUnansweredChoice(const StoryTicket& ticket,
                                                         const std::string& lastSceneCode) {
  if (!ticket.FindScene(lastSceneCode)) return lastSceneCode;
  // Without an answer the walk cannot get past a choice, so only its last scene can be one. In A,
  // choice B, C, a saved C gives B.
  const auto walked = FilterScenes(ticket, lastSceneCode, {});
  return !walked.empty() && walked.back()->Choices ? walked.back()->Code : lastSceneCode;
}

std::shared_ptr<SceneResumeContext> ResumeSceneService::Resume(NovelContext& driverContext,
                                                               std::shared_ptr<StoryTicket> ticket,
                                                               Option<std::string> lastSceneCode,
                                                               Option<int> selectionId) {
  // Starting at an unknown scene would finish a paid ticket unread.
  if (lastSceneCode && !ticket->FindScene(*lastSceneCode)) lastSceneCode = {};
  const auto context = std::make_shared<SceneResumeContext>(ticket, lastSceneCode, selectionId);
  if (!lastSceneCode) return context;

  for (const StoryScene* scene : FilterScenes(*ticket, *lastSceneCode, selectionId)) {
    AddTextLog(driverContext, *scene);
    context->Update(*scene);
  }
  AddTextLogService::Commit(driverContext);
  context->Prepare();
  return context;
}

}  // namespace meridian::story
