/*
 * Checks that JSON input is either read exactly or refused with an error that says where and why.
 * Text that cannot be parsed, or that nests too deep, is reported by source, line and column; a
 * value of the wrong kind is reported by source and its path in the document. Point and its reader
 * play the part of a user-defined record, and ErrorOf turns an expected exception into a value the
 * tests can compare. The last tests cover absent fields, unknown members and the lifetime of the
 * document.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/JsonMapper.h"
#include "base/JsonTree.h"

using engine::JsonError;
using engine::JsonMapper;
using engine::JsonValue;

namespace {

// The zeros are what a reader leaves behind for a member the document lacks.
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

}  // namespace

// The specialization sits outside the unnamed namespace because it belongs to engine, and it must
// be declared before a test first uses the reader for Point or a vector of Point.
template <>
struct engine::JsonRead<Point> {
  // The results of fill are ignored, so a missing member is no error. A member of the wrong kind
  // still throws from inside fill, with its path.
  static Point from(const JsonValue& value) {
    Point p;
    const JsonObject object = value.as_object();
    object.fill("x", p.x);
    object.fill("y", p.y);
    return p;
  }
};

namespace {

// Returns the error by value so it outlives the catch block. If nothing is thrown, the failure is
// recorded without stopping the test, and a blank error goes back so the caller's checks can still
// run.
JsonError ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonError& e) {
    return e;
  }
  ADD_FAILURE() << "no JsonError";
  return JsonError::mismatch("", "", "");
}

}  // namespace

TEST(JsonMapper, TextThatIsNotJsonIsReportedAtItsLineAndColumn) {
  struct Case {
    std::string text;
    int line;
    int column;
    std::string detail_start;
  };
  const Case cases[] = {
      {"{\n  \"levels\": [1,,]\n}", 2, 16, "syntax error while parsing value - unexpected ','"},
      {"", 1, 1, "syntax error while parsing value - unexpected end of input"},
      {"{\"a\":1", 1, 7, "syntax error while parsing object - unexpected end of input"},
      {"[1]\n\n  x", 3, 3, "syntax error while parsing value - invalid literal"},
      {"{\"a\": tru}", 1, 10, "syntax error while parsing value - invalid literal"},
      {"[\"\xff\"]", 1, 3, "syntax error while parsing value - invalid string: ill-formed UTF-8"},
  };
  for (const Case& c : cases) {
    const JsonError e = ErrorOf([&] { JsonMapper::parse(c.text, "levels/Easy.json"); });
    EXPECT_EQ(e.line(), c.line) << c.text;
    EXPECT_EQ(e.column(), c.column) << c.text;
    EXPECT_EQ(e.source(), "levels/Easy.json");
    // Only the start is compared, since the parser may add more after the detail.
    const std::string start = "levels/Easy.json:" + std::to_string(c.line) + ":" +
                              std::to_string(c.column) + ": not valid JSON: " + c.detail_start;
    EXPECT_EQ(std::string(e.what()).substr(0, start.size()), start) << e.what();
  }

  // The parser's own error for this has no position; ours has it and the value's path.
  const JsonError overflow =
      ErrorOf([] { JsonMapper::parse("{\"Hard\": {\"n\": [2, 1e400]}}", "big.json"); });
  // Column 20 is the first digit of 1e400, a number beyond the range of a double. The path counts
  // array elements from 0, so the second element is n[1].
  EXPECT_STREQ(overflow.what(),
               "big.json:1:20: not valid JSON: number overflow parsing '1e400' at Hard.n[1]");
  // The parser quotes the token it stopped in, which may be most of the file.
  const JsonError long_token =
      ErrorOf([] { JsonMapper::parse("[\"" + std::string(1'000'000, 'a'), "long.json"); });
  // The bound holds although the unfinished string is a million characters long.
  EXPECT_LT(std::string(long_token.what()).size(), 200u) << long_token.what();
}

// Walking a document nested thousands deep (printing it, comparing it) overflows the stack.
TEST(JsonMapper, NestingDeeperThanTheLimitIsRefusedAtItsBracket) {
  // Exactly kMaxDepth open brackets are still accepted; the next one is refused.
  const std::string limit(JsonMapper::kMaxDepth, '[');
  const std::string closed(JsonMapper::kMaxDepth, ']');
  EXPECT_NO_THROW(JsonMapper::parse(limit + closed, "f.json"));
  // Brackets in strings are text, an escaped quote does not end one.
  EXPECT_NO_THROW(JsonMapper::parse("[\"\\\"" + std::string(500, '[') + "\"]", "f.json"));
  struct Case {
    std::string text;
    int line;
    int column;
  };
  const Case cases[] = {
      {limit + "[" + closed + "]", 1, JsonMapper::kMaxDepth + 1},
      {std::string(1'000'000, '['), 1, JsonMapper::kMaxDepth + 1},
      {"{\"a\":\n" + std::string(200, '{'), 2, JsonMapper::kMaxDepth},
      {"[" + std::string(500'000, ']') + limit + "[", 1, 500'000 + JsonMapper::kMaxDepth + 2},
  };
  for (const Case& c : cases) {
    const JsonError e = ErrorOf([&] { JsonMapper::parse(c.text, "deep.json"); });
    EXPECT_EQ(std::string(e.what()), "deep.json:" + std::to_string(c.line) + ":" +
                                         std::to_string(c.column) +
                                         ": lists and objects nested deeper than 64 levels");
  }
  // The readers that keep the document itself are bounded the same way.
  EXPECT_THROW(JsonMapper::document(std::string(100'000, '['), "f.json"), JsonError);
  EXPECT_THROW(JsonMapper::ordered_document(std::string(100'000, '{'), "f.json"), JsonError);
}

TEST(JsonMapper, AValueOfTheWrongKindIsReportedWithItsPathAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::function<void(const JsonValue&)> read;
    std::string problem;
  };
  // The result of find is dereferenced unchecked, so each text below must contain the key its
  // reader asks for.
  const auto member = [](const JsonValue& v, const char* key) { return *v.as_object().find(key); };
  // A whole number written as 3.0 is still not an integer. 5000000000 is one but does not fit, and
  // -2147483649 is one below the smallest 32-bit value, so both get the 32-bit wording. A key with
  // a space is shown in brackets and quotes to keep the path readable, and a long string is cut
  // short with dots.
  const Case cases[] = {
      {"[]", [](const JsonValue& v) { v.as_object(); },
       "the document root is an array; expected an object"},
      {R"({"a": {"b": [1, "x"]}})",
       [&](const JsonValue& v) {
         engine::JsonRead<std::vector<std::int32_t>>::from(member(member(v, "a"), "b"));
       },
       R"(a.b[1] is the string "x"; expected an integer)"},
      {R"({"no": 2.5})", [&](const JsonValue& v) { member(v, "no").as_int32(); },
       "no is 2.5; expected an integer"},
      {R"({"no": 3.0})", [&](const JsonValue& v) { member(v, "no").as_int32(); },
       "no is 3.0; expected an integer"},
      {R"({"no": 5000000000})", [&](const JsonValue& v) { member(v, "no").as_int32(); },
       "no is 5000000000; expected a 32-bit integer"},
      {R"({"no": -2147483649})", [&](const JsonValue& v) { member(v, "no").as_int32(); },
       "no is -2147483649; expected a 32-bit integer"},
      {R"({"s": null})", [&](const JsonValue& v) { member(v, "s").as_string(); },
       "s is null; expected a string"},
      {R"({"odd key": true})", [&](const JsonValue& v) { member(v, "odd key").as_double(); },
       R"(["odd key"] is true; expected a number)"},
      {R"({"f": "yes"})", [&](const JsonValue& v) { member(v, "f").as_bool(); },
       R"(f is the string "yes"; expected true or false)"},
      {R"({"l": {"x": 1}})", [&](const JsonValue& v) { member(v, "l").as_array(); },
       "l is an object; expected an array"},
      {R"([{"x": 1}, {"x": 2, "y": [0]}])",
       [](const JsonValue& v) { engine::JsonRead<std::vector<Point>>::from(v); },
       "[1].y is an array; expected an integer"},
      {R"({"t": "a very long string that goes on and on and on and on"})",
       [&](const JsonValue& v) { member(v, "t").as_int32(); },
       R"(t is the string "a very long string that goes on and on ...; expected an integer)"},
  };
  for (const Case& c : cases) {
    // Parsing happens inside the guarded call too, so a typo in a case's text shows up as a wrong
    // problem instead of ending the test.
    const JsonError e = ErrorOf([&] { c.read(JsonMapper::parse(c.text, "f.json")); });
    EXPECT_EQ(e.problem(), c.problem) << c.text;
    // Errors of kind carry no line or column, only the source before the problem.
    EXPECT_EQ(std::string(e.what()), "f.json: " + c.problem);
  }
}

TEST(JsonMapper, ReadsTheValuesItIsAskedFor) {
  // The two integers are the limits of the 32-bit range. The member d is written without a
  // fraction to show that an integer is accepted where a double is asked for.
  const JsonValue root = JsonMapper::parse(
      R"({"i": -2147483648, "u": 2147483647, "d": 2, "s": "r\u00e9d", "b": false, "n": null})",
      "f.json");
  const engine::JsonObject o = root.as_object();
  EXPECT_EQ(o.find("i")->as_int32(), -2147483648);
  EXPECT_EQ(o.find("u")->as_int32(), 2147483647);
  EXPECT_EQ(o.find("d")->as_double(), 2.0);
  // The escape becomes the two UTF-8 bytes of the accented letter. The literal is split because
  // the d would otherwise be read as another digit of the hex escape.
  EXPECT_EQ(o.find("s")->as_string(),
            "r\xc3\xa9"
            "d");
  EXPECT_FALSE(o.find("b")->as_bool());
  EXPECT_TRUE(o.find("n")->is_null());
  EXPECT_EQ(o.find("s")->path(), "s");
  EXPECT_EQ(o.find("s")->source(), "f.json");
}

TEST(JsonMapper, FillTellsAnAbsentFieldFromAnEmptyOne) {
  // Starts with a value so that the reset is visible: an absent member empties the optional, while
  // an empty array leaves it holding an empty list.
  std::optional<std::vector<std::int32_t>> values{std::vector<std::int32_t>{9}};
  EXPECT_FALSE(JsonMapper::parse("{}", "f").as_object().fill("values", values));
  EXPECT_FALSE(values.has_value());

  EXPECT_TRUE(JsonMapper::parse(R"({"values": []})", "f").as_object().fill("values", values));
  ASSERT_TRUE(values.has_value());
  EXPECT_TRUE(values->empty());

  // A plain field keeps what it held when the member is absent.
  std::int32_t no = 7;
  // Member names are matched by case, so "No" does not fill "no".
  EXPECT_FALSE(JsonMapper::parse(R"({"No": 1})", "f").as_object().fill("no", no));
  EXPECT_EQ(no, 7);
}

TEST(JsonMapper, MembersNobodyAsksForAreIgnored) {
  // The unknown members differ in kind and one is nested, yet none of them disturbs the reading of
  // y after them.
  const JsonValue root = JsonMapper::parse(
      R"({"x": 4, "colour": "teal", "extra": {"deep": [null, {"z": "?"}]}, "y": 5})", "f");
  const Point p = engine::JsonRead<Point>::from(root);
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.y, 5);
}

TEST(JsonMapper, ValuesKeepTheirDocumentAlive) {
  // The root value is a temporary that is gone after this statement, so each element must hold the
  // document itself. Its path has to survive as well.
  std::vector<JsonValue> elements = JsonMapper::parse(R"([{"x": 1}, {"x": 2}])", "f").as_array();
  EXPECT_EQ(engine::JsonRead<Point>::from(elements[1]).x, 2);
  EXPECT_EQ(elements[1].path(), "[1]");
}
