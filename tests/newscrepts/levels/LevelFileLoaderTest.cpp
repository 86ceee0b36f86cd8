/*
 * Feeds level text to LevelFileLoader and checks either the levels it yields or the exact wording
 * of the error lines. Most tests build their JSON from small string helpers and pass it through
 * LoadEasy, which fixes the bottle capacity and palette size that the expected messages quote. A
 * result carries both a group of levels and a list of errors, and a refused file must leave the
 * group empty. The last test reads the real level files from the source tree through TextAsset and
 * puts them through the same check.
 */
#include <gtest/gtest.h>

#include "content/Palette.h"
#include "newscrepts/LevelFileLoader.h"
#include "platform/TextAsset.h"

namespace {

// Expected messages spell these limits out, "at most 4" and "0 to 11", so changing either constant
// means changing those texts too.
constexpr int kCapacity = 4;
constexpr int kPaletteSize = 12;
// Load is handed the text directly, so here the name only has to turn up as the prefix of the
// error lines.
const std::string kFile = "levels/Easy.json";

LevelFileResult LoadEasy(const std::string& text) {
  return LevelFileLoader(kCapacity, kPaletteSize).Load(kFile, text);
}

// A level with two playable bottles and an empty extra bottle, as text.
std::string GoodLevel(int no) {
  // Colours 0 and 1 each come to 2 + 2 = 4 units, just what one bottle holds, and both bottles are
  // mixed, so the board is neither impossible nor already won. The number is not checked here,
  // which lets a test put a level in the wrong position on purpose.
  return R"({"no": )" + std::to_string(no) +
         R"(, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {"values": []}]})";
}

// The caller supplies the commas between levels, and faulty items go through unchanged.
std::string FileOf(const std::string& levels) { return R"({"levels": [)" + levels + "]}"; }

}  // namespace

// Keys the loader does not know, here "name" and "hint", must not cause an error.
TEST(LevelFileLoader, AGoodFileGivesItsLevelsInPlayOrder) {
  // Colour 2 has 2 + 1 + 1 = 4 units over three columns, right at the limit for one bottle, and
  // colour 3 has 3. The fourth column is the extra bottle's and leaves out "values" altogether.
  const LevelFileResult result = LoadEasy(R"({
    "name": "ignored",
    "levels": [
      {"no": 1, "par": 4, "map": [{"values": [2, 2, 3]}, {"values": [3, 3, 2]}, {"values": [2]}, {}],
       "hint": "also ignored"},
      )" + GoodLevel(2) + R"(
    ]
  })");
  ASSERT_TRUE(result.ok()) << result.errors.front();
  std::vector<Level> levels(result.group.begin(), result.group.end());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].no, 1);
  EXPECT_EQ(levels[1].no, 2);
  EXPECT_EQ(levels[0].par, 4);
  EXPECT_EQ(levels[1].par, std::nullopt) << "a level may leave its par out";
  ASSERT_EQ(levels[0].map->size(), 4u);
  EXPECT_EQ((*levels[0].map)[0].values, (std::vector<std::int32_t>{2, 2, 3}));
  // A missing list and an empty one stay distinguishable: the first leaves the optional unset, the
  // second sets it to an empty vector.
  EXPECT_FALSE((*levels[0].map)[3].values.has_value()) << "a column without \"values\"";
  EXPECT_TRUE((*levels[1].map)[2].values->empty()) << "an empty column";
  // Neighbouring units of one colour merge into a pair of colour and count, in file order: 3, 3, 2
  // becomes {3, 2} and {2, 1}.
  EXPECT_EQ(levels[0].LiquidDataMap()[1].ToVector(), (std::vector<LiquidData>{{3, 2}, {2, 1}}));
}

TEST(LevelFileLoader, AFileWithoutLevelsGivesAModeWithoutLevels) {
  // Keys are matched by exact case, so "Levels" counts as an unknown key and the file as one
  // without a list, although the level inside it is good.
  const LevelFileResult absent = LoadEasy(R"({"Levels": [)" + GoodLevel(1) + "]}");
  EXPECT_TRUE(absent.ok());
  EXPECT_FALSE(absent.group.levels.has_value());
  // Iterating over the group has to work even when its list was never set.
  EXPECT_EQ(absent.group.begin(), absent.group.end());

  const LevelFileResult empty = LoadEasy(R"({"levels": []})");
  EXPECT_TRUE(empty.ok());
  ASSERT_TRUE(empty.group.levels.has_value());
  EXPECT_TRUE(empty.group.levels->empty());
}

// Each case pins the number, order and text of the error lines, so rewording a message in the
// loader means changing it here as well.
TEST(LevelFileLoader, EveryFaultIsRefusedWithALineThatSaysWhereAndWhatWasExpected) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> lines;  // a line ending in "..." only has to start with the rest
  };
  // Level, column and unit numbers in the messages count from 1, while the JSON paths count from
  // 0. The second level being a 7 therefore reads "level 2: levels[1] is 7".
  const std::string lv = kFile + ": level ";
  // Faults add up within a level and across levels, but the checks for a won or dry board stay
  // silent once the level has another fault: "no missing" has two empty columns and still gives
  // one line. Colour totals include the extra bottle's column, so 3 units of colour 5 in column 1
  // and 2 in column 3 make 5, over the limit of 4, though neither column is too full. In the
  // unfinished JSON the text is 12 characters long, hence the error at column 13.
  const Case cases[] = {
      {"not JSON",
       R"({"levels": [)",
       {kFile + ":1:13: not valid JSON: syntax error while parsing value - unexpected end of "
                "input..."}},
      {"root not an object", "[]", {kFile + ": the document root is an array; expected an object"}},
      {"levels not a list",
       R"({"levels": {"no": 1}})",
       {kFile + ": levels is an object; expected an array"}},
      {"level not an object",
       FileOf(GoodLevel(1) + ", 7"),
       {lv + "2: levels[1] is 7; expected an object"}},
      {"no of the wrong type",
       FileOf(R"({"no": "1", "map": [{}, {}]})"),
       {lv + R"(1: levels[0].no is the string "1"; expected an integer)"}},
      {"no missing",
       FileOf(R"({"map": [{}, {}]})"),
       {lv + R"(1: "no" is missing; expected 1, the level's position in "levels")"}},
      {"no not the position",
       FileOf(GoodLevel(1) + "," + GoodLevel(3)),
       {lv + R"(2: "no" is 3; expected 2, the level's position in "levels")"}},
      {"no counts from one",
       FileOf(GoodLevel(0)),
       {lv + R"(1: "no" is 0; expected 1, the level's position in "levels")"}},
      {"par negative",
       FileOf(R"({"no": 1, "par": -2, "map": [{"values": [0, 1]}, {"values": [1, 0]}, {}]})"),
       {lv + R"(1: "par" is -2; expected the fewest pours, 0 or more)"}},
      {"par not a number",
       FileOf(R"({"no": 1, "par": "9", "map": [{"values": [0, 1]}, {"values": [1, 0]}, {}]})"),
       {lv + R"(1: levels[0].par is the string "9"; expected an integer)"}},
      {"map missing",
       FileOf(R"({"no": 1})"),
       {lv + R"(1: "map" is missing; expected a list of at least 2 columns)"}},
      {"map not a list",
       FileOf(R"({"no": 1, "map": {"values": [1]}})"),
       {lv + "1: levels[0].map is an object; expected an array"}},
      {"one column",
       FileOf(R"({"no": 1, "map": [{"values": [1]}]})"),
       {lv + R"(1: "map" has 1 column; expected at least 2, the bottles and the extra )"
             "bottle's column"}},
      {"no columns",
       FileOf(R"({"no": 1, "map": []})"),
       {lv + R"(1: "map" has 0 columns; expected at least 2, the bottles and the extra )"
             "bottle's column"}},
      {"column not an object",
       FileOf(R"({"no": 1, "map": [[1, 2], {}]})"),
       {lv + "1, column 1: levels[0].map[0] is an array; expected an object"}},
      {"values not a list",
       FileOf(R"({"no": 1, "map": [{}, {"values": 3}]})"),
       {lv + "1, column 2: levels[0].map[1].values is 3; expected an array"}},
      {"values null",
       FileOf(R"({"no": 1, "map": [{"values": null}, {}]})"),
       {lv + "1, column 1: levels[0].map[0].values is null; expected an array"}},
      {"unit of the wrong type",
       FileOf(R"({"no": 1, "map": [{}, {"values": [1, "x"]}]})"),
       {lv + R"(1, column 2: levels[0].map[1].values[1] is the string "x"; expected an integer)"}},
      {"unit with a fraction",
       FileOf(R"({"no": 1, "map": [{"values": [1.5]}, {}]})"),
       {lv + "1, column 1: levels[0].map[0].values[0] is 1.5; expected an integer"}},
      {"colour outside the palette",
       FileOf(R"({"no": 1, "map": [{"values": [0, 12]}, {"values": [-1]}]})"),
       {lv + "1, column 1: colour id 12 at unit 2 is outside the palette; expected 0 to 11",
        lv + "1, column 2: colour id -1 at unit 1 is outside the palette; expected 0 to 11"}},
      {"more units than a bottle holds",
       FileOf(R"({"no": 1, "map": [{"values": [0, 1, 2, 3, 4]}, {}]})"),
       {lv + "1, column 1: 5 units; expected at most 4, what one bottle holds"}},
      {"a colour that no bottle can hold",
       FileOf(R"({"no": 1, "map": [{"values": [5, 5, 5]}, {"values": [1]}, {"values": [5, 5]}]})"),
       {lv + "1: colour 5 has 5 units in columns 1 and 3; expected at most 4, what one bottle "
             "holds"}},
      {"already won: one colour per bottle",
       FileOf(GoodLevel(1) +
              R"(, {"no": 2, "map": [{"values": [0, 0]}, {"values": [1, 1, 1]}, {}, {}]})"),
       {lv + "2: the level is won before the first pour (each bottle holds one colour and no "
             "colour is in two bottles), so it could never end; expected a board to sort"}},
      {"no liquid at all",
       FileOf(R"({"no": 1, "map": [{"values": []}, {}, {"values": []}]})"),
       {lv + "1: no bottle holds liquid, so the level could never end; expected at least one "
             "unit outside the extra bottle's column"}},
      {"liquid only in the extra bottle's column",
       FileOf(R"({"no": 1, "map": [{}, {}, {"values": [0, 1]}]})"),
       {lv + "1: no bottle holds liquid, so the level could never end; expected at least one "
             "unit outside the extra bottle's column"}},
      {"faults in several levels are all reported",
       FileOf(GoodLevel(1) + R"(, {"no": 5, "map": [{"values": [0, 0, 0, 0, 0]}]}, )" +
              GoodLevel(3) + R"(, {"no": 4})"),
       {lv + R"(2: "no" is 5; expected 2, the level's position in "levels")",
        lv + R"(2: "map" has 1 column; expected at least 2, the bottles and the extra )"
             "bottle's column",
        lv + "2, column 1: 5 units; expected at most 4, what one bottle holds",
        lv + "2: colour 0 has 5 units in column 1; expected at most 4, what one bottle holds",
        lv + R"(4: "map" is missing; expected a list of at least 2 columns)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelFileResult result = LoadEasy(c.text);
    // One bad level refuses the whole file, even where the level before it is good.
    EXPECT_EQ(result.group.begin(), result.group.end()) << "a refused file gives no levels";
    // The counts must agree before the loop below indexes both lists. A mismatch ends the whole
    // test, so the cases after it do not run.
    ASSERT_EQ(result.errors.size(), c.lines.size()) << (result.ok() ? "" : result.errors[0]);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const std::string& want = c.lines[i];
      // Only the start of the JSON parser's message is pinned, since its tail is the parser's own
      // wording. Should the actual line be shorter, substr returns what there is and the
      // comparison fails without throwing.
      if (want.ends_with("...")) {
        const std::string start = want.substr(0, want.size() - 3);
        EXPECT_EQ(result.errors[i].substr(0, start.size()), start) << result.errors[i];
      } else {
        EXPECT_EQ(result.errors[i], want);
      }
    }
  }
}

TEST(LevelFileLoader, CapacityAndPaletteComeFromTheCaller) {
  // Five units in one column, with colour 5 at units 4 and 5, sit right on the edge of both
  // limits.
  const std::string text = FileOf(R"({"no": 1, "map": [{"values": [0, 0, 0, 5, 5]}, {}]})");
  // Capacity 5 admits the five units, and a palette of 6 admits ids 0 to 5.
  EXPECT_TRUE(LevelFileLoader(5, 6).Load(kFile, text).ok());
  // With a palette of 5 the highest id is 4, so both units of colour 5 are reported, one line
  // each. The other file name shows that the prefix comes from the argument.
  const LevelFileResult small = LevelFileLoader(5, 5).Load("levels/Hard.json", text);
  ASSERT_EQ(small.errors.size(), 2u);
  EXPECT_EQ(small.errors[0],
            "levels/Hard.json: level 1, column 1: colour id 5 at unit 4 is outside the palette; "
            "expected 0 to 4");
  // Only the column is too full here: colour 0 has 3 units and colour 5 has 2, so neither total
  // exceeds 4.
  EXPECT_EQ(LevelFileLoader(4, 6).Load(kFile, text).errors.size(), 1u);
}

// Comparing whole lists pins the order of AllGameModes along with the file names.
TEST(LevelFileLoader, EachModeHasItsFileInModeOrder) {
  std::vector<std::string> names;
  for (const GameMode mode : AllGameModes) names.push_back(LevelFileLoader::FileNameOf(mode));
  EXPECT_EQ(names, (std::vector<std::string>{"levels/Easy.json", "levels/Normal.json",
                                             "levels/Hard.json"}));
}

TEST(LevelFileLoader, TheShippedLevelFilesPassTheCheck) {
  // The size comes from the real palette, so removing a colour that a shipped level still uses
  // fails here.
  const LevelFileLoader loader(4, Palette::Count());
  for (const GameMode mode : AllGameModes) {
    const std::string name = LevelFileLoader::FileNameOf(mode);
    // The path locates the file on disk, while the second argument is the short name that the
    // error lines will show.
    const engine::TextAsset file =
        engine::TextAsset::from_file(std::filesystem::path(DECANT_SOURCE_DIR) / name, name);
    const LevelFileResult result = loader.Load(file.name(), file.text());
    // ADD_FAILURE does not stop the test, so one run lists the faults of all the files.
    for (const std::string& line : result.errors) ADD_FAILURE() << line;
    // A file without a "levels" list loads without errors, so the lack of levels needs a check of
    // its own.
    EXPECT_NE(result.group.begin(), result.group.end()) << name << " has no levels";
  }
}
