/*
 * Hands the generate command its arguments and judges it by exit code, messages and the files it
 * leaves. A small config with a fixed seed makes runs repeatable, so their outputs can be compared
 * byte for byte. The failure cases expect code 2 for bad arguments and 1 for a file that cannot be
 * read or written.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderListing.h"
#include "tests/tools/LevelsCommandRun.h"

namespace {

// Three small levels: quick to make and to prove.
const char* const kConfig = R"({
  "Easy": {"seed": 11, "_TGRange": {"x": 2, "y": 3}, "_ExtHRange": {"x": 2, "y": 2},
           "_TSRange": {"x": 2, "y": 4}, "_TLCount": 3}
})";

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as empty text, so the
// callers check the exit code or compare with known content as well.
std::string text_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

class GenerateCommand : public levels_test::LevelsCommandTest {};

TEST_F(GenerateCommand, WritesAFileThatValidatesWithTheSameParsAgain) {
  const std::string config = write("generator.json", kConfig);
  const std::string out = path("Easy.json");
  const levels_test::Ran made =
      run({"generate", "--config", config, "--mode", "Easy", "--out", out});
  ASSERT_EQ(made.code, 0) << made.err;
  EXPECT_TRUE(made.out.starts_with(out + ": 3 levels of Easy, par ")) << made.out;
  EXPECT_NE(made.out.find(", seed 11, "), std::string::npos) << made.out;
  EXPECT_EQ(made.err, "") << "no progress bar off a terminal";

  const std::string text = text_of(out);
  EXPECT_NE(text.find("{\"no\": 3, \"par\": "), std::string::npos) << text;
  const levels_test::Ran checked = run({"validate", out});
  EXPECT_EQ(checked.code, 0) << checked.err;

  const std::string again = path("again.json");
  // Same config and seed, another path: equal text shows that neither the path nor the time of the
  // run gets into the file.
  ASSERT_EQ(run({"generate", "--config", config, "--mode", "Easy", "--out", again}).code, 0);
  EXPECT_EQ(text_of(again), text);
  const std::string other = path("other.json");
  // The option overrides the config's 11. The differing text below shows that the seed reaches the
  // file and not just the printed summary.
  const levels_test::Ran seeded =
      run({"generate", "--config", config, "--mode", "Easy", "--out", other, "--seed", "12"});
  ASSERT_EQ(seeded.code, 0) << seeded.err;
  EXPECT_NE(seeded.out.find(", seed 12, "), std::string::npos) << seeded.out;
  EXPECT_NE(text_of(other), text);
}

TEST_F(GenerateCommand, DrawsAProgressBarOnATerminalOnly) {
  const std::string config = write("generator.json", kConfig);
  std::ostringstream out, err;
  // The terminal flag is set by hand, since a string stream is not a terminal.
  const int code =
      tools::LevelsCommand({.version = "test", .err_is_terminal = true})
          .run({"generate", "--config", config, "--mode", "Easy", "--out", path("Easy.json")}, out,
               err);
  ASSERT_EQ(code, 0) << err.str();
  // One level of three fills 10 of the bar's 30 cells. The carriage return draws each state over
  // the one before.
  EXPECT_NE(err.str().find("\rEasy [##########--------------------] 1/3"), std::string::npos)
      << err.str();
  EXPECT_TRUE(err.str().ends_with("] 3/3\n")) << err.str();
}

TEST_F(GenerateCommand, NamesWhatIsWrongWithTheArgumentsOrTheConfig) {
  const std::string config = write("generator.json", kConfig);
  const std::string missing = path("missing.json");
  const std::string folder = path("folder.json");
  // On Linux a directory can be opened for reading and fails only at the read, hence a case of its
  // own.
  std::filesystem::create_directory(folder);
  // Without a writer a FIFO would hold the reader forever.
  const std::string fifo = path("fifo.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Only the beginning of the error text is compared. A start that ends in a newline pins its
  // whole first line; the others leave the rest open.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string start;
  };
  // Each case breaks one thing and keeps the rest valid, so the message can be traced to it. The
  // last one has a good config but no parent folder for the output, so it fails at the writing.
  const std::vector<Case> cases = {
      {{"generate", "--config", config}, 2, "decant-levels generate: --mode is missing"},
      {{"generate", "--config", config, "--mode", "Hard"},
       2,
       "decant-levels generate: no mode \"Hard\" in " + config + "; it has Easy"},
      {{"generate", "--config", config, "--mode", "Easy", "--seed", "-1"},
       2,
       "decant-levels generate: --seed is \"-1\""},
      {{"generate", "--config", missing, "--mode", "Easy"},
       1,
       "decant-levels generate: " + missing + ": cannot be read"},
      {{"generate", "--config", folder, "--mode", "Easy"},
       1,
       "decant-levels generate: " + folder + ": cannot be read: it is a directory\n"},
      {{"generate", "--config", fifo, "--mode", "Easy"},
       1,
       "decant-levels generate: " + fifo + ": cannot be read: it is a FIFO, not a regular file\n"},
      {{"generate", "--config", config, "--mode", "Easy", "--out", path("no-folder/Easy.json")},
       1,
       "decant-levels generate: cannot write the level file " + path("no-folder/Easy.json")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const levels_test::Ran ran = run(c.args);
    EXPECT_EQ(ran.code, c.code);
    EXPECT_TRUE(ran.err.starts_with(c.start)) << ran.err;
  }
}

TEST_F(GenerateCommand, OutReplacesOnlyARegularFileAndOnlyWhenWhollyWritten) {
  const std::string config = write("generator.json", kConfig);
  const std::string kept = write("kept.json", "old levels");
  const std::string link = path("link.json");
  // The link leads to a regular file, so a type check that followed links would let it through.
  std::filesystem::create_symlink(kept, link);
  const std::string fifo = path("fifo.json");
  // Opening a FIFO for writing waits for a reader, so the command has to refuse it before opening
  // it or the test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string out;
    std::string reason;
  };
  const Case cases[] = {
      {link, "it is a symbolic link, not a regular file; it is left as it is"},
      {fifo, "it is a FIFO, not a regular file; it is left as it is"},
      {"/dev/null", "it is a device, not a regular file; it is left as it is"},
  };
  for (const Case& c : cases) {
    const levels_test::Ran ran =
        run({"generate", "--config", config, "--mode", "Easy", "--out", c.out});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.err, "decant-levels generate: cannot write the level file " + c.out + ": " +
                           c.reason + "\n");
  }
  // The message alone would not prove it: a rename onto the path would have put a regular file in
  // place of the link or the FIFO.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  // A full disk: the old file stays as it was and no temporary file is left beside it.
  levels_test::Ran full;
  {
    // 64 bytes are too few for three levels, so the write fails partway. The limit holds for the
    // whole process, so the block ends right after the run.
    testing_support::FileSizeLimit limit(64);
    full = run({"generate", "--config", config, "--mode", "Easy", "--out", kept});
  }
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.err,
            "decant-levels generate: cannot write the level file " + kept + ": File too large\n");
  EXPECT_EQ(text_of(kept), "old levels");
  // Comparing the full listing catches a leftover under any name. The parentheses keep the macro
  // from splitting its arguments at the commas in the braces.
  EXPECT_EQ(testing_support::names_in(std::filesystem::path(kept).parent_path()),
            (std::vector<std::string>{"fifo.json", "generator.json", "kept.json", "link.json"}));
}
