#include "rules/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include "rules/RandomStream.h"
#include "rules/Solver.h"

namespace rules {
namespace {

void require(bool holds, const std::string& setting, const std::string& expected, int got) {
  if (!holds) {
    throw std::invalid_argument(setting + ": expected " + expected + ", got " +
                                std::to_string(got));
  }
}

void require_between(int value, int low, int high, const std::string& setting) {
  require(value >= low && value <= high, setting,
          "an integer from " + std::to_string(low) + " to " + std::to_string(high), value);
}

void check(const GeneratorSettings& s) {
  require_between(s.capacity, 1, 8, "capacity");
  // One colour is won before the first pour, so a level needs two; the solver names colours
  // up to 254.
  require_between(s.palette_size, 2, 255, "palette_size");
  require_between(s.colours.x, 2, s.palette_size, "_TGRange.x");
  require_between(s.colours.y, s.colours.x, s.palette_size, "_TGRange.y");
  // Without an empty bottle every bottle is full and nothing can be poured; more empty
  // bottles than colours only make room that is never needed.
  require_between(s.empties.x, 1, s.colours.x, "_ExtHRange.x");
  require_between(s.empties.y, 1, s.colours.y, "_ExtHRange.y");
  // No exchange leaves the solved board, which is won.
  require(s.scramble.x >= 1, "_TSRange.x", "at least 1", s.scramble.x);
  require(s.scramble.y >= 1, "_TSRange.y", "at least 1", s.scramble.y);
  require(s.count >= 1, "_TLCount", "at least 1", s.count);
}

// x at index 0, y at the last, the values between in runs of equal length.
int stepped(IntRange range, int index, int count) {
  if (index == count - 1) return range.y;
  const int steps = std::abs(range.y - range.x) + 1;
  const int step = static_cast<int>(static_cast<long long>(steps) * index / count);
  return range.y >= range.x ? range.x + step : range.x - step;
}

// x at index 0 rising to y at the last, each value lasting longer than the one before: the k-th
// value's run is as long as k * k parts of the levels, as puzzles of few colours run out
// soon and those of many colours do not.
int widening(IntRange range, int index, int count) {
  if (index == count - 1) return range.y;
  const long long values = range.y - range.x + 1;
  // Parts in the runs of the first k values.
  const auto parts = [](long long k) { return k * (k + 1) * (2 * k + 1) / 6; };
  long long step = 0;
  while (step + 1 < values && parts(step + 1) * count <= parts(values) * index) ++step;
  return range.x + static_cast<int>(step);
}

// x at index 0 to y at the last, evenly, rounded to the nearest.
int spread(IntRange range, int index, int count) {
  if (count == 1) return range.x;
  const long long span = static_cast<long long>(range.y - range.x) * index;
  const long long steps = count - 1;
  const long long half = span >= 0 ? steps / 2 : -(steps / 2);
  return range.x + static_cast<int>((span + half) / steps);
}

// The solved board of the shape in colours drawn from the palette, scrambled.
LevelMap scrambled(RandomStream& random, const LevelShape& shape, int capacity, int palette_size) {
  std::vector<int> palette(palette_size);
  std::iota(palette.begin(), palette.end(), 0);
  random.shuffle(palette);
  LevelMap map;
  for (int c = 0; c < shape.colours; ++c) map.emplace_back(capacity, palette[c]);
  for (int n = 0; n < shape.scramble; ++n) {
    // Two units of different colours in different bottles, so every exchange changes the
    // board; two colours always offer such a pair, so the redraws end.
    for (;;) {
      const int a = random.below(shape.colours);
      const int b = (a + 1 + random.below(shape.colours - 1)) % shape.colours;
      int& first = map[a][random.below(capacity)];
      int& second = map[b][random.below(capacity)];
      if (first == second) continue;
      std::swap(first, second);
      break;
    }
  }
  // The empty bottles on the board, then the extra bottle's empty column.
  map.resize(map.size() + shape.empties + 1);
  return map;
}

// "1 exchange", "2 exchanges"
std::string counted(int n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

bool has_complete_bottle(const Board& board) {
  return std::ranges::any_of(board.columns(), [&](const Column& column) {
    return static_cast<int>(column.size()) == board.capacity() && band_count(column) == 1;
  });
}

}  // namespace

Generator::Generator(GeneratorSettings settings) : settings_(settings) {
  check(settings_);
  // Once the board has moved to two rows it stays there, so the layout never shrinks back
  // as the levels get harder.
  for (int i = 1; i < settings_.count; ++i) {
    if (shape(i - 1).two_rows() && !shape(i).two_rows()) {
      throw std::invalid_argument("_ExtHRange: level " + std::to_string(i + 1) +
                                  " would go back from two rows of bottles to one");
    }
  }
}

LevelShape Generator::shape(int index) const {
  const int count = settings_.count;
  const int colours = widening(settings_.colours, index, count);
  // Each exchange touches two bottles, and fewer exchanges than that leave a bottle as it
  // was, complete, so no candidate could ever be kept.
  const int scramble = std::max(spread(settings_.scramble, index, count), (colours + 1) / 2);
  return {colours, stepped(settings_.empties, index, count), scramble};
}

std::vector<Column> Generator::puzzle_key(const LevelMap& map, int capacity) {
  const Board board = Board::from_level(map, capacity);
  std::vector<int> colours;
  for (const Column& column : board.columns()) {
    for (int id : column) {
      if (std::ranges::find(colours, id) == colours.end()) colours.push_back(id);
    }
  }
  std::ranges::sort(colours);
  if (colours.size() > 5) return board.canonical().columns();
  // Few colours make few puzzles, and the same one in other colours would show; trying
  // every renaming is cheap up to five colours (120 of them).
  std::vector<int> names(colours.size());
  std::iota(names.begin(), names.end(), 0);
  std::vector<Column> best;
  do {
    std::vector<Column> renamed = board.columns();
    for (Column& column : renamed) {
      for (int& id : column) id = names[std::ranges::lower_bound(colours, id) - colours.begin()];
    }
    std::vector<Column> key = Board(std::move(renamed), capacity).canonical().columns();
    if (best.empty() || key < best) best = std::move(key);
  } while (std::ranges::next_permutation(names).found);
  return best;
}

GeneratedLevel Generator::make(int index, const Seen& seen, int previous_par) const {
  const LevelShape level_shape = shape(index);
  // Only the count of states limits the search, as it did before the solver had a memory
  // bound, so that the same settings still make the same levels.
  const Solver solver(
      {.max_states = kSolverStates, .max_bytes = std::numeric_limits<std::size_t>::max()});
  RandomStream random(settings_.seed, static_cast<std::uint64_t>(index));
  std::optional<GeneratedLevel> best;
  int choices = 0;
  for (int attempt = 0; attempt < kAttempts && choices < kChoices; ++attempt) {
    LevelMap map = scrambled(random, level_shape, settings_.capacity, settings_.palette_size);
    const Board board = Board::from_level(map, settings_.capacity);
    if (board.is_won() || has_complete_bottle(board)) continue;
    if (seen.contains(puzzle_key(map, settings_.capacity))) continue;
    SolveResult result = solver.solve(board);
    const bool first = previous_par == 0;
    if (!result.solved() || !result.proven_fewest || result.pours() < previous_par ||
        (!first && result.pours() > previous_par + kMostRise)) {
      continue;
    }
    ++choices;
    if (result.pours() == previous_par) choices = kChoices;
    // The easiest candidate that keeps the mode rising, so that the par follows the lower
    // part of what each level's settings make instead of creeping up into their rare
    // hardest cases.
    if (!best || result.pours() < best->par) {
      const int par = result.pours();
      best = GeneratedLevel{std::move(map), std::move(result.moves), par};
    }
  }
  if (!best) {
    const std::string pars = previous_par == 0 ? "any par"
                                               : "par " + std::to_string(previous_par) + " to " +
                                                     std::to_string(previous_par + kMostRise);
    throw std::runtime_error("level " + std::to_string(index + 1) + ": no winnable level of " +
                             counted(level_shape.colours, "colour") + ", " +
                             counted(level_shape.empties, "empty bottle") + " and " +
                             counted(level_shape.scramble, "exchange") + " with " + pars + " in " +
                             std::to_string(kAttempts) + " candidates");
  }
  return std::move(*best);
}

GeneratedLevel Generator::level(int index, const std::vector<LevelMap>& earlier,
                                int previous_par) const {
  Seen seen;
  for (const LevelMap& map : earlier) seen.insert(puzzle_key(map, settings_.capacity));
  return make(index, seen, previous_par);
}

std::vector<GeneratedLevel> Generator::generate_first(
    int count, const std::function<void(int, int)>& progress) const {
  count = std::clamp(count, 0, settings_.count);
  std::vector<GeneratedLevel> levels;
  Seen seen;
  for (int i = 0; i < count; ++i) {
    levels.push_back(make(i, seen, levels.empty() ? 0 : levels.back().par));
    seen.insert(puzzle_key(levels.back().map, settings_.capacity));
    if (progress) progress(i + 1, count);
  }
  return levels;
}

std::vector<GeneratedLevel> Generator::generate(
    const std::function<void(int, int)>& progress) const {
  return generate_first(settings_.count, progress);
}

}  // namespace rules
