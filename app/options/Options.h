#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// How the simulated ad network behaves (--ads fill=F,latency=S,showfail=F,cap=S).
struct AdOptions {
  double fill = 0.9;          // chance that a load finds an ad
  double latency = 1.5;       // seconds until a load completes
  double showfail = 0.0;      // chance that showing a ready ad fails
  std::optional<double> cap;  // seconds between interstitials; unset: the settings file's
};

// Straight into a level, for level designers (--play MODE LEVEL).
struct PlayOptions {
  std::string mode;
  int level = 1;
};

// Everything the command line can say.
struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::filesystem::path data_dir;  // empty: the XDG data directory
  std::optional<std::filesystem::path> levels_dir;
  std::optional<std::uint64_t> seed;
  int window_width = 540;
  int window_height = 960;
  bool mute = false;
  bool verbose = false;
  std::optional<std::filesystem::path> screenshot;
  std::optional<int> frames;
  std::optional<PlayOptions> play;
  AdOptions ads;
  // --setting NAME=VALUE, in the order given; stored as the settings panel stores them.
  std::vector<std::pair<std::string, std::string>> settings;
  // "gpu", "software" or "auto" (--renderer).
  std::string renderer = "auto";
  bool help = false;
  bool version = false;
};

// The result of reading the command line: options, or one line saying what is wrong.
struct ParsedOptions {
  Options options;
  std::string error;
  bool ok() const { return error.empty(); }
};

ParsedOptions parse_options(const std::vector<std::string>& args);
// The --help text.
std::string usage_text();

}  // namespace app
