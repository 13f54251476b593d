/*
 * Reads an event's style from JSON into colours, positions and flags, with a fixed set of colours
 * as the way out. `FromFile` tests the text first and then hands it either to the constructor or
 * to `Fallback`.
 */
#include "events/common/models/style.h"

#include "foundation/json/json.h"
#include "foundation/log.h"

namespace meridian::events {
namespace {

// Keeps the low eight bits of each channel, so 255 stays 255 but 256 becomes 0. A missing "a"
// reads as 0, which makes the colour fully clear.
Color ReadColor(const Json& color) {
  const auto channel = [&](std::string_view key) { return color.Members().GetAsInt(key) & 0xff; };
  return Color::FromBytes(channel("r"), channel("g"), channel("b"), channel("a"));
}

Vec2 ReadVector(const Json& vector) {
  return {vector.Members().GetAsFloat("x"), vector.Members().GetAsFloat("y")};
}

Style::Logo::Trans ReadTrans(const Json& trans) {
  return {ReadVector(trans["pos"]), ReadVector(trans["size"])};
}

}  // namespace

Style::Style(std::string_view json) {
  const auto parsed = Json::TryParseObject(json);
  if (!parsed) LogError("An event's style is no JSON object");
  const JsonObject style = parsed.GetOrElse(JsonObject());
  isResourceOpt = style.Contains("chara");
  band_base.background_color = ReadColor(style["band_base"]["background_color"]);
  band_base.font_color = ReadColor(style["band_base"]["font_color"]);
  banner.font_color = ReadColor(style["banner"]["font_color"]);
  // Any number but zero counts as true here, whereas `isResourceOpt` asks just whether "chara" is
  // present.
  chara.use_chara = style.GetAsDictionary("chara").GetAsInt("use_chara") != 0;
  chara.color_dodge = ReadColor(style["chara"]["color_dodge"]);
  logo.normal = ReadTrans(style["logo"]["normal"]);
  logo.epilog = ReadTrans(style["logo"]["epilog"]);
  hashTag = style.GetAsString("hashtag");
}

Style Style::FromFile(const std::optional<std::string>& text) {
  // Testing the text here keeps the constructor's error log out of this path; a missing file is
  // merely a warning.
  if (!text || !Json::TryParseObject(*text)) {
    LogWarning("An event has no readable style; its screens take the theme's colours");
    return Fallback();
  }
  return Style(*text);
}

Style Style::Fallback() {
  // An empty object parses without an error and leaves `isResourceOpt` false; the lines below then
  // replace the clear colours.
  Style style("{}");
  style.band_base = {Color::FromBytes(0x3a, 0x08, 0x19, 0xe6), Color::FromBytes(0xff, 0xfa, 0xf0)};
  style.banner.font_color = Color::FromBytes(0xff, 0xfa, 0xf0);
  return style;
}

}  // namespace meridian::events
