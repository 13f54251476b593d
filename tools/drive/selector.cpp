/*
 * Finds the objects that a selector names and decides what counts as shown. `Select` narrows from
 * segment to segment: the first one picks among all shown objects, each later one among those
 * shown below the last finds, and an index keeps one of them. A `page:` selector takes a path of
 * its own and searches the text of web views. `AddShown` does not go below a hidden object, so its
 * descendants are not found either.
 */
#include "tools/drive/selector.h"

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "platform/web/web_view.h"
#include "tools/drive/script.h"

namespace meridian::drive {
namespace {

using Objects = std::vector<Ref<GameObject>>;

constexpr std::string_view kKeyPrefix = "text:";
constexpr std::string_view kLabelPrefix = "label:";
constexpr std::string_view kTypePrefix = "type:";
constexpr float kLeastAlpha = 0.01f;

struct Segment {
  std::string name;
  std::optional<int> index;
};

// "Row[2]" becomes the name "Row" with the index 2. Brackets that hold no number stay part of the
// name.
Segment ParseSegment(const std::string& text) {
  const size_t open = text.rfind('[');
  if (open == std::string::npos || !text.ends_with(']')) return {text, {}};
  const Option<int> index = ParseInt(text.substr(open + 1, text.size() - open - 2));
  return index ? Segment{text.substr(0, open), *index} : Segment{text, {}};
}

// "List/Row[2]/label:A/B" gives "List", "Row" with the index 2, and "label:A/B".
std::vector<Segment> ParseSelector(std::string rest) {
  std::vector<Segment> segments;
  // A label may hold slashes, so it takes all that is left.
  for (size_t slash; !rest.starts_with(kLabelPrefix) && (slash = rest.find('/')) != rest.npos;) {
    segments.push_back(ParseSegment(rest.substr(0, slash)));
    rest.erase(0, slash + 1);
  }
  segments.push_back(ParseSegment(rest));
  return segments;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& character : ParseMarkup(text)) AppendUtf8(plain, character.code);
  return plain;
}

/// The text of `key` as a pattern, in which each format item such as "{0}" stands for anything.
std::string GetPatternOfKey(const std::string& key) {
  const auto& find = Service<TextLocalizer>().find;
  const std::optional<std::string> text = find ? find(key) : std::nullopt;
  if (!text) throw Failure("there is no text with the key " + key);
  // Tags go first, because the labels it is compared with have lost theirs too. "Buy {0} for {1}"
  // becomes "Buy * for *".
  std::string pattern = WithoutTags(*text);
  for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
    const size_t close = pattern.find('}', open);
    // A brace that is never closed stays in the text; without this exit the loop would find it
    // again for ever.
    if (close == pattern.npos) break;
    pattern.replace(open, close - open + 1, "*");
  }
  return pattern;
}

template <class Test>
Objects Keep(Objects objects, const Test& test) {
  std::erase_if(objects, [&](const Ref<GameObject>& object) { return !test(*object); });
  return objects;
}

Objects KeepLabels(const Objects& objects, const std::string& pattern) {
  return Keep(objects, [&](const GameObject& object) {
    // `GetLabel` answers "" for an object without a text, which the pattern "*" would match, so
    // the component is asked for first.
    return object.GetComponent<Text>() && MatchesPattern(GetLabel(object), pattern);
  });
}

Objects SelectPages(const std::string& text) {
  return Keep(ListShown(), [&](const GameObject& object) {
    const Ref<WebView> view = object.GetComponent<WebView>();
    return view && view->IsVisible() && view->GetPageText().find(text) != std::string::npos;
  });
}

// An unknown key or component throws, while a name or label that fits nothing gives an empty list.
Objects KeepNamed(const Objects& objects, const std::string& name) {
  if (name.starts_with(kLabelPrefix)) return KeepLabels(objects, name.substr(kLabelPrefix.size()));
  if (name.starts_with(kKeyPrefix)) {
    return KeepLabels(objects, GetPatternOfKey(name.substr(kKeyPrefix.size())));
  }
  if (name.starts_with(kTypePrefix)) {
    const TypeInfo* type = FindComponentType(std::string_view(name).substr(kTypePrefix.size()));
    if (!type) throw Failure("there is no component " + name.substr(kTypePrefix.size()));
    return Keep(objects, [&](const GameObject& object) {
      return std::ranges::any_of(object.Components(), [&](const auto& component) {
        return FindComponentType(*component) == type;
      });
    });
  }
  // A type is never taken for a name, which would let "Row" stand for whatever has a layout.
  return Keep(objects,
              [&](const GameObject& object) { return MatchesPattern(object.GetName(), name); });
}

/// Counts in reading order, since a list that recycles its rows keeps them in no order.
Objects KeepIndex(Objects objects, int index) {
  // Screen coordinates grow upwards, so the negated y puts the top row first. Rounding keeps a row
  // together: centres at 300.2 and 299.9 both count as 300, and x decides. Objects at the same
  // place stay in hierarchy order.
  std::ranges::stable_sort(objects, {}, [](const Ref<GameObject>& object) {
    const Vec2 center = GetScreenRect(*object).Center();
    return std::pair(-std::lround(center.y), std::lround(center.x));
  });
  // A negative index counts from the end: of three objects, -1 is the last, and -4 is still
  // negative after the addition and finds nothing.
  if (index < 0) index += static_cast<int>(objects.size());
  return index >= 0 && index < std::ssize(objects) ? Objects{objects[index]} : Objects();
}

void AddShown(GameObject& object, Objects& shown) {
  if (!IsShown(object)) return;
  shown.emplace_back(object);
  for (const auto& child : object.Children()) AddShown(*child, shown);
}

// The roots come in hierarchy order, so whatever lies below one follows it directly. Comparing
// with the last root that was not skipped is therefore enough to list no object twice. `withRoots`
// adds the roots themselves, so that "Buy/text:BUY" also finds a label that sits on "Buy" itself.
Objects ListShownBelow(const Objects& roots, bool withRoots) {
  Objects shown;
  Ref<GameObject> covered;
  for (const Ref<GameObject>& root : roots) {
    if (covered && root->IsChildOf(*covered)) continue;
    covered = root;
    if (withRoots) shown.push_back(root);
    for (const auto& child : root->Children()) AddShown(*child, shown);
  }
  return shown;
}

}  // namespace

Objects Select(const std::string& selector) {
  if (selector.starts_with(kPagePrefix)) return SelectPages(selector.substr(kPagePrefix.size()));
  std::optional<Objects> found;
  // `found` is unset only for the first segment, which searches everything; an empty list from an
  // earlier segment stays empty. `ParseSelector` gives at least one segment, so the result is set
  // at the end.
  for (const Segment& segment : ParseSelector(selector)) {
    const bool isLabel =
        segment.name.starts_with(kKeyPrefix) || segment.name.starts_with(kLabelPrefix);
    found = KeepNamed(found ? ListShownBelow(*found, isLabel) : ListShown(), segment.name);
    if (segment.index) found = KeepIndex(*found, *segment.index);
  }
  return *found;
}

bool IsShown(const GameObject& object) {
  if (!object.IsActiveInHierarchy()) return false;
  if (object.GetLocalScale().x == 0 || object.GetLocalScale().y == 0) return false;
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  // A group that is switched off does not fade anything, so its alpha is not looked at.
  if (group && group->IsEnabled() && group->GetAlpha() < kLeastAlpha) return false;
  const Ref<Canvas> canvas = object.GetComponent<Canvas>();
  return !canvas || canvas->IsEnabled();
}

Objects ListShown(const Ref<GameObject>& root) {
  Objects shown;
  for (const Ref<GameObject>& top : root ? Objects{root} : World::Get().GetRoots()) {
    AddShown(*top, shown);
  }
  return shown;
}

std::string GetLabel(const GameObject& object) {
  const Ref<Text> text = object.GetComponent<Text>();
  if (!text || !text->IsEnabled()) return "";
  // Without rich text, something that looks like a tag is ordinary text and is kept.
  return text->IsRichText() ? WithoutTags(text->GetText()) : text->GetText();
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // Tries the rest of the pattern at each place after the fixed beginning, the end included, so a
  // star may stand for nothing. For "Buy 5 now" and "Buy * now", the rest " now" fails at "5 now"
  // and fits one character later.
  for (size_t at = star; at <= text.size(); ++at) {
    if (MatchesPattern(text.substr(at), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace meridian::drive
