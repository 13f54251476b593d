/*
 * Builds a ClipSet from a tree of template nodes. Load and the field codec both hand a root to
 * ReadClipSet, which reads each child into clips and transitions and checks the names they refer
 * to in a second pass. A clip's length starts from its attribute and grows as its tracks and
 * events are read. The readers report bad input through Fail and count on it not returning.
 */
#include "platform/animation/clip.h"

#include <fmt/format.h>

#include "foundation/text/strings.h"
#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

// The test is a plain function pointer, so ClipTransition can copy it and owns nothing.
struct Comparison {
  std::string_view sign;
  bool (*holds)(float, float);
};

/// Longer signs first, since they contain the shorter ones.
constexpr Comparison kComparisons[] = {
    {"==", [](float a, float b) { return a == b; }},
    {"!=", [](float a, float b) { return a != b; }},
    {">=", [](float a, float b) { return a >= b; }},
    {"<=", [](float a, float b) { return a <= b; }},
    {">", [](float a, float b) { return a > b; }},
    {"<", [](float a, float b) { return a < b; }},
};

// The fallback stands in for an absent attribute; one that is present but empty gives an empty
// string.
std::string Text(const TemplateNode& node, std::string_view name, std::string fallback = "") {
  const std::string* text = node.Find(name);
  return text ? *text : fallback;
}

// An absent time reads as 0. Text that is no number becomes -1, so one test rejects it along with
// negative times.
float Seconds(const TemplateNode& node, std::string_view name) {
  const float seconds = ParseFloat(Text(node, name, "0")).GetOrElse(-1);
  if (seconds < 0) node.Fail(fmt::format("\"{}\" must be a time in seconds", name));
  return seconds;
}

void AllowOnly(const TemplateNode& node, std::initializer_list<std::string_view> names) {
  for (const auto& attribute : node.attributes) {
    if (std::ranges::count(names, attribute.name) > 0) continue;
    node.Fail(fmt::format("{} has no field \"{}\"", node.tag, attribute.name));
  }
}

// Each attribute besides "target" and "ease" is a property with its keys, so AllowOnly cannot be
// used here. There is one track for each pair of property and target: two properties on target="a
// b" make four tracks.
void ReadTracks(const TemplateNode& node, AnimationClip& clip) {
  const std::string origin = fmt::format("{}.xml:{}", node.file->path, node.line);
  for (const auto& [property, keys] : node.attributes) {
    if (property == "target" || property == "ease") continue;
    try {
      const Curve curve = Curve::Parse(keys, Text(node, "ease", "Linear"));
      // Keys may outlast the written length: with length="0.5" and a last key at 0.8, the clip
      // lasts 0.8 seconds.
      clip.length = std::max(clip.length, curve.GetLength());
      // The dot gives the animated object a word of its own, so that a list such as ". a" can
      // include it. The track stores it as an empty path.
      for (const std::string& target : SplitWords(Text(node, "target", "."), " ")) {
        clip.tracks.push_back({target == "." ? "" : target, property, curve, origin});
      }
    } catch (const std::invalid_argument& error) {
      node.Fail(error.what());
    }
  }
}

void ReadEvent(const TemplateNode& node, AnimationClip& clip) {
  AllowOnly(node, {"at", "call", "argument", "text"});
  clip.events.push_back(
      {Seconds(node, "at"), Text(node, "call"), Text(node, "argument"), Text(node, "text")});
  // Playback raises events up to the clip's length, so a later event has to stretch it.
  clip.length = std::max(clip.length, clip.events.back().time);
}

AnimationClip ReadClip(const TemplateNode& node) {
  // "when" and "from" are let through here because ReadClipSet passes the same node to
  // ReadTransition.
  AllowOnly(node, {"name", "length", "loop", "next", "when", "from"});
  AnimationClip clip{.name = Text(node, "name"),
                     .length = Seconds(node, "length"),
                     .loop = Text(node, "loop") == "true",
                     .next = Text(node, "next")};
  for (const TemplateNode& child : node.children) {
    if (child.tag == "Track") {
      ReadTracks(child, clip);
    } else if (child.tag == "Event") {
      ReadEvent(child, clip);
    } else {
      child.Fail("expected Track or Event");
    }
  }
  // RaiseEvents walks the list by index and stops at the first event still to come, so it needs
  // them in order. A stable sort keeps events of equal time as written.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

// For "speed>=2" the first sign to give two sides is ">=", so the parameter is "speed" and the
// operand 2. When no sign does, the whole text stays the parameter and the comparison stays null,
// which makes it a trigger.
ClipTransition ReadTransition(const TemplateNode& node, std::string to) {
  const std::string when = Text(node, "when");
  ClipTransition transition{SplitWords(Text(node, "from"), " "), std::move(to), when};
  if (when.empty()) node.Fail("\"when\" is missing");
  for (const auto& [sign, holds] : kComparisons) {
    const auto sides = Split(when, sign);
    if (sides.size() != 2) continue;
    // Parameters are compared as floats, so "true" stands for 1 and "false" for 0.
    const auto truth = ParseBool(sides[1]).Map([](bool value) { return value ? 1.f : 0.f; });
    const Option<float> operand = ParseFloat(sides[1]).OrElse(truth);
    if (!operand) node.Fail(fmt::format("no number in \"{}\"", when));
    transition.parameter = Trim(sides[0]);
    transition.compare = holds;
    transition.operand = *operand;
    break;
  }
  return transition;
}

void CheckClipNames(const TemplateNode& node, const ClipSet& set) {
  for (const std::string_view attribute : {"next", "from", "to"}) {
    for (const std::string& name : SplitWords(Text(node, attribute), " ")) {
      if (set.IndexOf(name) == ClipSet::kNone) node.Fail("unknown clip \"" + name + "\"");
    }
  }
}

std::shared_ptr<const ClipSet> ReadClipSet(const TemplateNode& root) {
  const auto set = std::make_shared<ClipSet>();
  set->source = root.file->source;
  for (const TemplateNode& node : root.children) {
    if (node.tag == "Clip") {
      set->clips.push_back(ReadClip(node));
      // A clip with a "when" of its own also acts as a transition to itself.
      if (node.Find("when")) set->transitions.push_back(ReadTransition(node, Text(node, "name")));
    } else if (node.tag == "Transition" && node.Find("to")) {
      AllowOnly(node, {"from", "to", "when"});
      set->transitions.push_back(ReadTransition(node, Text(node, "to")));
    } else {
      node.Fail("expected a Clip, or a Transition with \"to\"");
    }
  }
  // This waits until the clips are all in the set, so a clip can name one that is written after
  // it.
  for (const TemplateNode& node : root.children) CheckClipNames(node, *set);
  return set;
}

}  // namespace

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path,
                                             std::shared_ptr<const AssetSource> source) {
  const Template file = Template::Load(path, std::move(source));
  if (!file) throw TemplateError(fmt::format("There are no clips {}", path));
  // The set copies what it needs out of the nodes, so the template can go when this returns.
  return ReadClipSet(*file.GetRoot());
}

// Of clips with the same name, the first is found.
int ClipSet::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? kNone : static_cast<int>(found - clips.begin());
}

std::shared_ptr<const ClipSet> FieldCodec<std::shared_ptr<const ClipSet>>::Read(
    const FieldValue& value) {
  // Clips written inside the element count when the value has no text; otherwise the text is taken
  // as a path.
  if (value.Text().empty() && value.Element()) return ReadClipSet(*value.Element());
  const Template file = Template::Load(value.Text(), value.Source());
  if (!file) value.Fail("unknown clips \"" + value.Text() + "\"");
  return ReadClipSet(*file.GetRoot());
}

}  // namespace meridian
