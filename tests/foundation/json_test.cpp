/*
 * Pins down how JSON text is parsed, read through typed getters, changed and written back. Typed
 * reads are strict: a value of another kind or out of range counts as absent, and the caller's
 * default takes its place. Objects keep insertion order, copies are independent, and lookups stay
 * correct after members are removed or replaced. Two tests use nesting 100000 levels deep, which
 * the parser has to refuse but the writer has to handle.
 */
#include "foundation/json/json.h"

#include <gmock/gmock.h>

#include <chrono>
#include <limits>

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(JsonTest, WritesCompactAsciiInInsertionOrder) {
  // The slash is written plainly while 0x7f and the non-ASCII characters are escaped, the emoji as
  // a surrogate pair. The float 0.1f has to come out as 0.1, without the extra digits that
  // widening it to a double would show.
  const JsonObject object{{"z", -1},
                          {"text", "\"\\\b\f\n\r\t/\x7f子😀"},
                          {"list", JsonArray{0.1f, 2.5, true, nullptr}},
                          {"a", JsonObject{}}};
  const std::string text = R"({"z":-1,"text":"\"\\\b\f\n\r\t/\u007f\u5b50\ud83d\ude00",)"
                           R"("list":[0.1,2.5,true,null],"a":{}})";
  EXPECT_EQ(object.Serialize(), text);
  EXPECT_EQ(Json::Parse(text).Serialize(), text);
}

TEST(JsonTest, RefusesBadTextWithAReason) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text :
       std::vector<std::string>{"", " ", R"({"a":)", "{'a':1}", "{} x", "\"\xff\"", "[1]", deep}) {
    std::string error;
    EXPECT_FALSE(Json::TryParseObject(text, &error)) << text.substr(0, 20);
    EXPECT_THAT(error, HasSubstr("Invalid JSON: "));
  }
  // The loop refuses any array because it asks for an object. Parse accepts arrays, so this line
  // shows that the depth alone is a reason to refuse.
  EXPECT_THROW(Json::Parse(deep), JsonError);
}

TEST(JsonTest, ReadersConvertNothingButNumberWidths) {
  const JsonObject data = *Json::TryParseObject(
      R"({"wide":4294967297,"real":3.0,"text":"3","flag":true,"none":null,"empty":"",
          "top":2147483647,"ok":2147483646,"zero":0,"odd":16777217,"twice":1,"twice":2})");
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, so the default is
  // returned instead.
  EXPECT_EQ(data.GetAsInt("wide", -7), -7);
  EXPECT_EQ(data.GetAsLong("wide"), 4294967297);
  // Of two members with the same key the later value counts.
  EXPECT_EQ(data.GetAsInt("twice"), 2);
  for (const char* key : {"real", "text", "flag", "none", "absent"}) {
    EXPECT_EQ(data.GetAsInt(key, -7), -7) << key;
  }
  // 16777217 is 2^24 + 1, which a float cannot hold. Lost precision is accepted here and the
  // neighbour 16777216 is returned; only a value outside the range is absent.
  EXPECT_EQ(data.GetAsFloat("odd"), 16777216.f);
  EXPECT_EQ(data.GetAsString("zero", "default"), "default");
  EXPECT_EQ(data.GetAsString("empty", "default"), "");
  EXPECT_EQ(data.GetAsPositiveIntOption("ok"), 2147483646);
  // The largest int is refused just like zero, although the value one below it is taken.
  for (const char* key : {"top", "zero", "wide"}) EXPECT_FALSE(data.GetAsPositiveIntOption(key));
}

TEST(JsonTest, ANumberOutsideTheTypeAskedForIsAbsentRatherThanWrapped) {
  struct Case {
    const char* text;
    Option<int> asInt;
    Option<int64_t> asLong;
    Option<float> asFloat;
  };
  constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
  // An empty pair of braces stands for an absent value. The largest float is about 3.4028e38, so
  // 3.4e38 can be read as one while 3.5e38 is absent rather than infinite.
  const Case cases[] = {
      {"2147483647", 2147483647, 2147483647, 2147483647.f},
      {"-2147483648", -2147483647 - 1, -2147483648LL, -2147483648.f},
      {"2147483648", {}, 2147483648LL, 2147483648.f},
      {"-2147483649", {}, -2147483649LL, -2147483649.f},
      {"4294967297", {}, 4294967297LL, 4294967297.f},
      {"9223372036854775807", {}, kLongest, static_cast<float>(kLongest)},
      // Past a long it is read as a real, which no integer reader takes.
      {"9223372036854775808", {}, {}, 9223372036854775808.f},
      {"3.4e38", {}, {}, 3.4e38f},
      {"3.5e38", {}, {}, {}},
      {"-1e39", {}, {}, {}},
  };
  for (const Case& each : cases) {
    const Json value = Json::Parse(each.text);
    EXPECT_EQ(value.AsInt(), each.asInt) << each.text;
    EXPECT_EQ(value.AsLong(), each.asLong) << each.text;
    EXPECT_EQ(value.AsFloat(), each.asFloat) << each.text;
  }
  EXPECT_EQ(Json::Parse("-1e39").AsDouble(), -1e39);
  // 1e400 is too large even for a double, so the parse itself fails. -1e39 does parse, and only
  // the float reader leaves it out.
  for (const char* text : {"[1e400]", "[-1e400]"}) EXPECT_FALSE(Json::TryParse(text)) << text;
}

TEST(JsonTest, AnUnsignedNumberIsWrittenAsItIsNeverWrapped) {
  constexpr uint64_t kLongest = std::numeric_limits<int64_t>::max();
  const struct {
    uint64_t value;
    const char* written;
  } cases[] = {
      {kLongest, "9223372036854775807"},
      {kLongest + 1, "9.223372036854776e+18"},
      {std::numeric_limits<uint64_t>::max(), "1.8446744073709552e+19"},
  };
  // Above the largest int64_t the number is written as a real. The largest uint64_t, 2^64 - 1,
  // comes out as the nearest double, 1.8446744073709552e+19, where wrapping would have given -1.
  for (const auto& each : cases) {
    const Json value(each.value);
    EXPECT_EQ(value.Serialize(), each.written) << each.value;
    EXPECT_EQ(Json::Parse(value.Serialize()), value) << each.value;
  }
  EXPECT_EQ(Json(uint32_t{4294967295}).AsLong(), 4294967295LL);
}

TEST(JsonTest, ANumberThatIsNotFiniteIsRefusedOnWriting) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // JSON has no notation for infinity or NaN. Such a value can still be built and stored, even
  // deep inside a list, and it is Serialize that throws.
  for (const Json& value :
       {Json(kInfinity), Json(-kInfinity), Json(std::numeric_limits<double>::quiet_NaN()),
        Json(std::numeric_limits<float>::infinity()),
        Json(JsonArray{1, JsonObject{{"a", kInfinity}}})}) {
    EXPECT_THROW(value.Serialize(), JsonError);
  }
  const Json largest(std::numeric_limits<double>::max());
  EXPECT_EQ(Json::Parse(largest.Serialize()), largest);
}

TEST(JsonTest, OneBadElementMakesTheListAbsent) {
  const JsonObject data =
      *Json::TryParseObject(R"({"ints":[1,2],"mixed":[1,"a"],"holed":[1,null],"empty":[]})");
  EXPECT_THAT(data.GetAsArray<int64_t>("ints"), ElementsAre(1, 2));
  EXPECT_FALSE(data.GetAsArrayOption<int64_t>("mixed"));
  // Read as Json, elements of mixed kinds are all accepted, but a null among them still makes the
  // list absent. An empty list is present.
  EXPECT_EQ(data.GetAsArray<Json>("mixed").size(), 2u);
  EXPECT_FALSE(data.GetAsArrayOption<Json>("holed"));
  EXPECT_TRUE(data.GetAsArrayOption<std::string>("empty"));
}

TEST(JsonTest, WalksAndMerges) {
  const JsonObject reply{{"header", JsonObject{{"status", "ok"}}}};
  EXPECT_EQ(reply.FindTraversal({"header", "status"}), "ok");
  // The path goes on below a string, which gives a null value and no exception.
  EXPECT_TRUE(reply.FindTraversal({"header", "status", "deeper"}).IsNull());

  // The function is called for keys that both sides have, here b with 2 + 3 = 5. It dereferences
  // both numbers without a check, so a shared key must hold ints.
  const auto add = [](const Json& a, const Json& b) { return *a.AsInt() + *b.AsInt(); };
  const JsonObject first{{"a", 1}, {"b", 2}};
  EXPECT_EQ(first.Merge({{"c", 4}, {"b", 3}}, add).Serialize(), R"({"a":1,"b":5,"c":4})");
}

TEST(JsonTest, CopiesChangeIndependently) {
  JsonObject original{{"inner", JsonObject{{"n", 1}}}};
  const JsonObject copy = original;
  original["inner"].MakeObject().Set("n", 2);
  // The member receives the object as it was before the call, so self holds inner but no further
  // self, and no cycle arises.
  original.Set("self", original);
  EXPECT_EQ(copy.Serialize(), R"({"inner":{"n":1}})");
  EXPECT_EQ(original.Serialize(), R"({"inner":{"n":2},"self":{"inner":{"n":2}}})");
}

TEST(JsonTest, LargeObjectsFindTheirKeysQuicklyAndKeepTheirOrder) {
  constexpr int kCount = 40000;
  std::vector<JsonMember> members;
  // Key k holds 40000 - k, so "40000" comes first with 0 and "1" comes last with 39999.
  for (int i = 0; i < kCount; ++i) members.push_back({std::to_string(kCount - i), i});
  members.push_back({"7", -7});  // A repeated key keeps the first place.
  JsonObject object = JsonObject::FromMembers(std::move(members));

  const auto start = std::chrono::steady_clock::now();
  int64_t sum = 0;
  for (int i = 0; i < kCount; ++i) sum += object.GetAsLong(std::to_string(kCount - i));
  // Searching the members one by one would need about 800 million comparisons for these lookups,
  // so the limit fails if the key index is lost.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The values 0 to 39999 add up to 40000 * 39999 / 2. Key "7" held 39993 and now holds -7, hence
  // the two corrections.
  EXPECT_EQ(sum, int64_t(kCount) * (kCount - 1) / 2 - (kCount - 7) - 7);
  EXPECT_EQ(object.begin()->key, "40000");
  EXPECT_EQ(object.begin()[kCount - 7].value, -7);

  // Changes keep the lookups true, in a copy too.
  const JsonObject before = object;
  // Removing the first member moves the later ones up by one place, so any remembered position has
  // to follow.
  EXPECT_TRUE(object.Remove("40000"));
  object["new"] = 1;
  object.Set("3", "three");
  EXPECT_FALSE(object.Contains("40000"));
  EXPECT_EQ(object.GetAsLong("39999"), 1);
  EXPECT_EQ(object.GetAsString("3"), "three");
  EXPECT_EQ((object.end() - 1)->key, "new");
  EXPECT_EQ(before.GetAsLong("40000"), 0);
  EXPECT_FALSE(before.Contains("new"));
  EXPECT_EQ(before.size(), size_t(kCount));
  for (int i = 1; i <= 100; ++i) object.Remove(std::to_string(i));
  // One removal and one new key leave 40000 members, and setting "3" replaced a value without
  // adding one. The hundred removals therefore end at 39900.
  EXPECT_EQ(object.size(), size_t(kCount) - 100);
  EXPECT_EQ(object.GetAsLong("101"), kCount - 101);
}

TEST(JsonTest, DeepValuesAreWrittenAndDestroyedWithoutRecursion) {
  constexpr int kDepth = 100000;
  Json lists;
  JsonObject objects;
  for (int i = 0; i < kDepth; ++i) {
    JsonArray outer;
    outer.push_back(std::move(lists));
    lists = std::move(outer);
    objects = JsonObject{{"a", std::move(objects)}};
  }
  const std::string text = lists.Serialize();
  // Each level adds two brackets, and the innermost null adds four characters.
  EXPECT_EQ(text.size(), 2u * kDepth + 4);
  EXPECT_EQ(text.substr(kDepth - 2, 8), "[[null]]");
  const std::string objectText = objects.Serialize();
  // Each level adds five characters before its value and one brace after it, and the innermost
  // object is the two characters of an empty pair.
  EXPECT_EQ(objectText.size(), 6u * kDepth + 2);
  EXPECT_TRUE(objectText.starts_with(R"({"a":{"a":)"));
  EXPECT_EQ(objectText.substr(5 * kDepth - 5, 9), R"({"a":{}}})");
  // Overwriting the values destroys all levels here. A destructor that called itself once per
  // level could exhaust the stack.
  lists = nullptr;
  objects = JsonObject();
  EXPECT_TRUE(lists.IsNull());
}

}  // namespace
}  // namespace meridian
