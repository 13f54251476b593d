/*
 * XML is built into game objects, and the resulting fields, references, handlers and rectangles
 * are compared with what the markup says. The types at the top declare their fields and handlers
 * in Describe(), which ties attribute names to members. The fixture writes a style sheet and
 * prefabs to an assets directory and restarts the engine on it, after which a case builds its
 * snippet and looks at the tree, at a clone of it or at the error thrown.
 */
#include <gmock/gmock.h>

#include "foundation/files.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

enum class Side { Left, Right };
// Gives the words that an attribute may use, as in side="Right". Another word, such as "Up", is a
// fault of the template.
EnumNames<Side> NamesOf(Side) { return {{"Left", Side::Left}, {"Right", Side::Right}}; }

struct Entry {
  static void Describe(Schema<Entry>& schema) {
    schema.Field("count", &Entry::count);
    schema.Field("target", &Entry::target);
  }

  int count = 0;
  Ref<GameObject> target;
};

struct Probe : Component {
  static void Describe(Schema<Probe>& schema) {
    // Makes the tag stand for an object of its own that carries the component. ProbeHolder doesn't
    // call this, so its tag adds the component to the object around it.
    schema.Element();
    schema.Field("label", &Probe::label);
    schema.Field("side", &Probe::side);
    schema.Field("color", &Probe::color);
    schema.Field("entries", &Probe::entries);
    schema.Field("others", &Probe::others);
    schema.Field("onFire", &Probe::onFire);
  }

  std::string label;
  Side side = Side::Left;
  Color color;
  std::vector<Entry> entries;
  std::vector<Ref<Probe>> others;
  Event<int> onFire;
};
MERIDIAN_COMPONENT(Probe);

struct ProbeHolder : Component {
  static void Describe(Schema<ProbeHolder>& schema) {
    // A single reference like this one has to be given: <ProbeHolder/> alone is a fault. The list
    // Probe::others may be left out.
    schema.Field("probe", &ProbeHolder::probe);
    schema.Handler("Take", &ProbeHolder::Take);
    schema.Handler("TakeProbe", &ProbeHolder::TakeProbe);
  }

  // Both handlers write to one list of strings, so a test can check the order of calls across
  // them.
  void Take(int value) { calls.push_back(std::to_string(value)); }
  void TakeProbe(Ref<Probe> given) { calls.push_back(given->label); }

  Ref<Probe> probe;
  std::vector<std::string> calls;
};
MERIDIAN_COMPONENT(ProbeHolder);

class Templates : public EngineTest {
 protected:
  Templates() {
    // Has to be set before Restart(), which brings up the engine that reads these assets.
    config.assetsDir = config.dataDir / "assets";
    // "wide" takes over what "box" sets and replaces its width and title. "ink/0.5" is the named
    // colour at half alpha, $title is filled from the attribute of that name, and Icon is made
    // only if $icon is given. Children go to the unnamed slot unless they name another.
    Add("Styles/test.xml", R"(<Styles>
      <Color name="ink" value="#ff0000"/>
      <Style name="box" for="Probe" size="100 50" color="ink/0.5" title="none">
        <Probe id="Title" label="[$title]"/>
        <Object id="Icon" if="$icon"/>
        <Object id="Body"><Slot/></Object>
        <Object id="Foot"><Slot name="foot"/></Object>
      </Style>
      <Style name="wide" base="box" width="300" title="wide"/>
    </Styles>)");
    Add("Prefabs/Row.xml", R"(<Probe label="$text" others="$peer"><Object id="Inner"/></Probe>)");
    // Includes itself without end, for the case that expects the limit on depth to stop it.
    Add("Prefabs/Loop.xml", R"(<Object><Include template="Prefabs/Loop"/></Object>)");
    Restart();
  }

  void Add(const std::string& path, std::string_view xml) {
    EXPECT_TRUE(WriteFileAtomically(config.assetsDir / path, xml));
  }
};

// In a list of references "-" is an empty entry and "#." the object itself. The holder names
// First, and First names Row, before either is declared, so references can't be resolved in one
// pass from top to bottom.
constexpr std::string_view kWired = R"xml(<Object>
  <ProbeHolder probe="#First"/>
  <Probe id="First" label="a\nb" side="Right" others="#Row - #." onFire="Take; Take(7); TakeProbe(#Row)">
    <Field name="entries"><Item count="2" target="#Row/Inner"/></Field>
  </Probe>
  <Include id="Row" template="Prefabs/Row" text="row" peer="#First"/>
</Object>)xml";

TEST_F(Templates, SetsFieldsAndBindsHandlersBeforeListeners) {
  const auto root = Build(kWired);
  const auto holder = root->GetComponent<ProbeHolder>();
  const auto row = root->Find("Row")->GetComponent<Probe>();
  const Probe& first = *holder->probe;
  // The raw string holds a backslash and an n; the template turns the pair into a line break.
  EXPECT_EQ(first.label, "a\nb");
  EXPECT_EQ(first.side, Side::Right);
  EXPECT_EQ(first.others, (std::vector<Ref<Probe>>{row, {}, holder->probe}));
  EXPECT_EQ(first.entries.at(0).count, 2);
  EXPECT_EQ(first.entries.at(0).target, root->Find("Row/Inner"));
  EXPECT_EQ(row->others.at(0), holder->probe);

  holder->probe->onFire.AddListener(holder, [=](int) { holder->calls.push_back("code"); });
  // A bare "Take" receives the event's value, 3, while Take(7) and TakeProbe(#Row) receive the
  // arguments written in the markup. The listener added in code comes last.
  first.onFire.Invoke(3);
  // The message carries text, which is converted to the int that Take() expects.
  EXPECT_TRUE(root->SendMessage("Take", std::string("9")));
  EXPECT_THAT(holder->calls, testing::ElementsAre("3", "7", "row", "code", "9"));
}

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsOuterReferences) {
  const auto root = Build(kWired);
  const auto copy = root->Clone();
  const auto holder = copy->GetComponent<ProbeHolder>();
  EXPECT_EQ(holder->probe->entries.at(0).target, copy->Find("Row/Inner"));
  holder->probe->onFire.Invoke(1);
  // The three handlers of the markup now act on the copy's holder; the original's list stays
  // empty.
  EXPECT_EQ(holder->calls.size(), 3u);
  EXPECT_TRUE(root->GetComponent<ProbeHolder>()->calls.empty());

  // Row lies outside the part that is cloned, so the reference to Row/Inner stays as it was, while
  // "#." moves to the clone.
  const auto part = root->Find("First")->Clone(root)->GetComponent<Probe>();
  EXPECT_EQ(part->entries.at(0).target, root->Find("Row/Inner"));
  EXPECT_EQ(part->others.at(2), part);
}

TEST_F(Templates, StylesGiveDefaultsParametersAndSlots) {
  const auto root = Build(R"(<Probe style="wide" height="80">
      <Object id="Ok" slot="foot"/><Object id="Text"/></Probe>)");
  // The width comes from "wide", and the height attribute replaces the 50 that "box" gives.
  EXPECT_EQ(root->GetSize(), Vec2(300, 80));
  EXPECT_EQ(root->GetComponent<Probe>()->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(root->Find("Title")->GetComponent<Probe>()->label, "[wide]");
  EXPECT_TRUE(root->Find("Body/Text") && root->Find("Foot/Ok") && !root->Find("Icon"));

  const auto given = Build(R"(<Probe style="wide" title="mine" icon="x"/>)");
  EXPECT_EQ(given->Find("Title")->GetComponent<Probe>()->label, "[mine]");
  EXPECT_TRUE(given->Find("Icon"));
}

TEST_F(Templates, FaultsNameTheFileAndLineAndLeaveNothingBehind) {
  // Some messages are checked for part of their text only. '#Inner' is unknown although Row
  // contains such an object: ids inside an include are not seen by bare name from outside.
  const std::pair<std::string, std::string> cases[] = {
      {"<Nothing/>", "inline.xml:2: unknown component \"Nothing\""},
      {"<Probe lable='x'/>", "inline.xml:2: Probe has no field \"lable\""},
      {"<Probe onFire='Nope'/>", "inline.xml:2: unknown handler \"Nope\""},
      {"<Probe others='#Nope'/>", "inline.xml:2: unknown reference \"#Nope\""},
      {"<Probe others='#Inner'/><Include template='Prefabs/Row'/>", "unknown reference"},
      {"<ProbeHolder/>", "inline.xml:2: ProbeHolder needs \"probe\""},
      {"<ProbeHolder probe='#.'/>", "has no"},
      {"<Object style='box'/>", "unknown style"},
      {"<Probe side='Up'/>", "unknown value"},
      {"<Object size='a b'/>", "not a number"},
      {"<Object id='x'/><Object id='x'/>", "used twice"},
      {"<Include template='Prefabs/Loop'/>", "Prefabs/Loop.xml:1: nested too deeply"},
      {"<Object", "inline.xml:2:"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT([&] { Build("<Object>\n" + xml + "</Object>"); },
                testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
    // A failed build must take back the objects it had already made, or they would stay in the
    // world as roots.
    EXPECT_TRUE(World::Get().GetRoots().empty());
  }
}

TEST_F(Templates, RectanglesFollowTheirParent) {
  const auto root = Build(R"(<Object size="200 100" scale="2">
      <Object id="Fill" fill="10 20 30 40"/>
      <Object id="Corner" anchor="top-right" size="20" pos="-5 -5"/></Object>)");
  const auto corner = root->Find("Corner");
  root->SetSize({400, 200});
  // The four numbers are margins: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
  EXPECT_EQ(root->Find("Fill")->GetSize(), Vec2(360, 140));
  // The root is centred on the origin, so its top right is (200, 100) in its own units. The offset
  // makes that (195, 95), and the scale of 2 gives (390, 190).
  EXPECT_EQ(corner->GetWorldPosition(), Vec3(390, 190, 0));

  corner->SetParent({}, true);
  // Leaving the parent with true keeps place and size in the world: the side of 20 still measures
  // 40, so the lower left corner is (390 - 40, 190 - 40).
  EXPECT_EQ(corner->GetWorldCorners()[0], Vec3(350, 150, 0));
  corner->SetParent(root);
  // Without that argument the local numbers are kept instead, and the object moves in the world.
  EXPECT_EQ(corner->GetAnchoredPosition(), Vec2(390, 190));
}

}  // namespace
}  // namespace meridian
