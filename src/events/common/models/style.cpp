#include "events/common/models/style.h"

#include "foundation/json/json.h"
#include "foundation/log.h"

namespace meridian::events {
namespace {

Color ReadColor(const Json& color) {
  const auto channel = [&](std::string_view key) { return color.Members().GetAsInt(key) & 0xff; };
  return Color::FromBytes(channel("r"), channel("g"), channel("b"), channel("a"));
}

}  // namespace

Style::Style(std::string_view json) {
  const auto parsed = Json::TryParseObject(json);
  if (!parsed) LogError("An event's style is no JSON object");
  const JsonObject style = parsed.GetOrElse(JsonObject());
  band_base.background_color = ReadColor(style["band_base"]["background_color"]);
  band_base.font_color = ReadColor(style["band_base"]["font_color"]);
  banner.font_color = ReadColor(style["banner"]["font_color"]);
  chara.use_chara = style.GetAsDictionary("chara").GetAsInt("use_chara") != 0;
  chara.color_dodge = ReadColor(style["chara"]["color_dodge"]);
  hashTag = style.GetAsString("hashtag");
}

}  // namespace meridian::events
