/*
 * Turns master records into chapter structures. Each factory reads its fields through one
 * RequiredKeys and passes the assembled value to Check, which yields the option. Nested records go
 * through Part with the factory of their own type, so a chapter is built from the bottom up in a
 * single expression.
 */
#include "story/content/chapters/story_chapter.h"

#include "foundation/json/json_rows.h"

namespace meridian::story {
namespace chapters {
namespace {

Option<Cost::Qt> CreateQt(const JsonObject& record) {
  RequiredKeys keys(record);
  // Filled by position: count and point are both int, so swapping them would still compile.
  return keys.Check(Cost::Qt{keys.Int("count"), keys.Int("point")});
}

}  // namespace

Option<Voice> Voice::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  return keys.Check(Voice{keys.String("sheet"), keys.String("voice_cd")});
}

Option<Mission> Mission::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  return keys.Check(Mission{keys.Int("visible"), keys.String("type"), keys.String("mission_cd")});
}

Option<Letter> Letter::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  // The letter code is read from the record itself rather than through keys, so it is not one of
  // the required fields.
  return keys.Check(
      Letter{keys.Int("visible"), keys.Int("need_param"), record.GetAsString("letter_cd")});
}

Option<Cost> Cost::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  // Ticket and key share a type and a reader; only the position tells them apart.
  return keys.Check(Cost{keys.Part("ticket", CreateQt), keys.Part("key", CreateQt)});
}

Option<PointOfView> PointOfView::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  return keys.Check(
      PointOfView{keys.Int("visible"), keys.Int("need_count"), keys.Int("open_ticket_num")});
}

Option<OtherStory> OtherStory::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  // An empty chapter_cd later makes IsVisible false.
  return keys.Check(OtherStory{keys.String("chapter_cd"), keys.String("ticket_cd")});
}

}  // namespace chapters

Option<StoryChapter> StoryChapter::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  // Designated initialisers have to follow the order in which StoryChapter declares its members.
  return keys.Check(StoryChapter{.story_num = keys.Int("story_num"),
                                 .main_chapter_cd = keys.String("main_chapter_cd"),
                                 .chara_cd = keys.String("chara_cd"),
                                 .title = keys.String("title"),
                                 .preview = keys.String("preview"),
                                 .route_type = keys.String("route_type"),
                                 .voice = keys.Part("voice", chapters::Voice::Create),
                                 .mission = keys.Part("mission", chapters::Mission::Create),
                                 .letter = keys.Part("letter", chapters::Letter::Create),
                                 .need = keys.Part("need", chapters::Cost::Create),
                                 .pov = keys.Part("pov", chapters::PointOfView::Create),
                                 .sub = keys.Part("sub", chapters::OtherStory::Create)});
}

}  // namespace meridian::story
