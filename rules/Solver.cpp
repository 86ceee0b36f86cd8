#include "rules/Solver.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <queue>
#include <stdexcept>

#include "rules/PackedBottle.h"
#include "rules/StateTable.h"

namespace rules {
namespace {

using packed::Bottle;
using State = std::vector<Bottle>;

struct Node {
  std::uint32_t parent;
  // The pour that led here, as positions in the parent's sorted state.
  std::uint8_t from;
  std::uint8_t to;
  std::uint16_t depth;
};

struct OpenEntry {
  double priority;
  int estimate;
  std::uint32_t node;

  // The queue pops the smallest priority; among equals, the state nearest the goal.
  bool operator<(const OpenEntry& other) const {
    if (priority != other.priority) return priority > other.priority;
    return estimate > other.estimate;
  }
};

void check_packable(const Board& board) {
  if (board.capacity() > packed::kMaxCapacity) {
    throw std::invalid_argument("the solver handles capacities up to " +
                                std::to_string(packed::kMaxCapacity) + ", got " +
                                std::to_string(board.capacity()));
  }
  if (board.size() > 255) {
    throw std::invalid_argument("the solver handles up to 255 columns, got " +
                                std::to_string(board.size()));
  }
  for (const Column& column : board.columns()) {
    for (int id : column) {
      if (id > packed::kMaxColour) {
        throw std::invalid_argument("the solver handles colour ids up to " +
                                    std::to_string(packed::kMaxColour) + ", got " +
                                    std::to_string(id));
      }
    }
  }
}

State pack(const Board& board) {
  State state;
  for (const Column& column : board.columns()) {
    Bottle b = 0;
    for (std::size_t k = 0; k < column.size(); ++k) {
      b |= static_cast<Bottle>(column[k] + 1) << (4 * k);
    }
    state.push_back(b);
  }
  return state;
}

// A colour with more units than a bottle holds can never be gathered into one bottle.
bool some_colour_overflows(const Board& board) {
  std::map<int, int> units;
  for (const Column& column : board.columns()) {
    for (int id : column) {
      if (++units[id] > board.capacity()) return true;
    }
  }
  return false;
}

// A lower bound on the pours still needed: every band that sits on another colour must
// move at least once, and so must all but one of the bottom bands of each colour; one
// pour starts moving at most one such band. It is 0 exactly on a won board, and it drops
// by at most 1 per pour, so the plain search still finds a shortest solution.
//
// We keep its parts per state so that a child's estimate follows from the two bottles the
// pour changed instead of a walk over every bottle.
struct Summary {
  int bands = 0;
  int bottom_colours = 0;
  // Bottles whose bottom unit has each colour code.
  std::array<int, 16> bottoms{};

  explicit Summary(std::span<const Bottle> state) {
    for (Bottle b : state) {
      if (b == 0) continue;
      bands += packed::band_count(b);
      if (bottoms[b & 0xFu]++ == 0) ++bottom_colours;
    }
  }

  int estimate() const { return bands - bottom_colours; }

  // The estimate once `amount` units of the `run`-unit top band of `source` are poured
  // into `target`.
  int estimate_after(Bottle source, Bottle target, int amount, int run) const {
    const bool source_emptied = amount == packed::unit_count(source);
    const unsigned source_bottom = source & 0xFu;
    // A whole band leaving merges into the target's top band or becomes the new bottom
    // band of an empty target; part of a band leaving adds one band in total.
    int band_change = amount == run ? -1 : 0;
    int colour_change = 0;
    if (target == 0) {
      ++band_change;
      const unsigned code = packed::top_code(source);
      const int others = bottoms[code] - (source_emptied && source_bottom == code ? 1 : 0);
      if (others == 0) ++colour_change;
    }
    if (source_emptied && bottoms[source_bottom] == 1) --colour_change;
    return bands + band_change - (bottom_colours + colour_change);
  }
};

void sort_bottles(State& state) {
  // Only two bottles changed, so insertion sort is nearly linear here.
  for (std::size_t i = 1; i < state.size(); ++i) {
    const Bottle b = state[i];
    std::size_t j = i;
    for (; j > 0 && state[j - 1] > b; --j) state[j] = state[j - 1];
    state[j] = b;
  }
}

// Replays the pours from the root in the board's own column order: the stored pours name
// positions in sorted states, which we map back through the order that sorts the board.
std::vector<Move> board_moves(const Board& board, const std::vector<Node>& nodes,
                              std::uint32_t goal) {
  std::vector<std::uint32_t> chain;
  for (std::uint32_t n = goal; n != 0; n = nodes[n].parent) chain.push_back(n);
  std::reverse(chain.begin(), chain.end());

  State actual = pack(board);
  std::vector<int> order(actual.size());
  std::vector<Move> moves;
  for (std::uint32_t n : chain) {
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return actual[a] < actual[b]; });
    const Move move{order[nodes[n].from], order[nodes[n].to]};
    const int amount = packed::pour_amount(actual[move.from], actual[move.to], board.capacity());
    packed::pour(actual[move.from], actual[move.to], amount);
    moves.push_back(move);
  }
  return moves;
}

}  // namespace

Solver::Solver(SolverOptions options) : options_(options) {}

SolveResult Solver::solve(const Board& board) const {
  check_packable(board);
  SolveResult result;
  if (board.is_won()) {
    result.status = SolveStatus::Solved;
    result.proven_fewest = true;
    return result;
  }
  if (some_colour_overflows(board)) return result;

  const double weight = options_.quick ? 3.0 : 1.0;
  const int capacity = board.capacity();
  State root = pack(board);
  sort_bottles(root);
  StateTable table(root.size());
  table.insert(root);
  std::vector<Node> nodes{{0, 0, 0, 0}};
  std::priority_queue<OpenEntry> open;
  const int root_estimate = Summary(root).estimate();
  open.push({weight * root_estimate, root_estimate, 0});

  State current(root.size());
  State child(root.size());
  const std::size_t n = root.size();
  std::vector<int> counts(n);
  std::vector<unsigned> tops(n);
  std::vector<int> runs(n);
  while (!open.empty()) {
    const std::uint32_t index = open.top().node;
    open.pop();
    const auto stored = table.at(index);
    current.assign(stored.begin(), stored.end());
    const int depth = nodes[index].depth + 1;
    const Summary summary(current);
    for (std::size_t i = 0; i < n; ++i) {
      counts[i] = packed::unit_count(current[i]);
      tops[i] = packed::top_code(current[i]);
      runs[i] = packed::top_run(current[i]);
    }

    for (std::size_t i = 0; i < n; ++i) {
      const Bottle source = current[i];
      // Equal bottles give the same children; sorting makes them neighbours.
      if (source == 0 || (i > 0 && current[i - 1] == source)) continue;
      const bool single_band = runs[i] == counts[i];
      bool tried_empty = false;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const Bottle target = current[j];
        int amount = runs[i];
        if (target == 0) {
          // Moving a whole one-colour bottle into an empty one only swaps two bottles,
          // and every empty target gives the same state.
          if (single_band || tried_empty) continue;
          tried_empty = true;
        } else {
          if (tops[j] != tops[i] || counts[j] >= capacity) continue;
          if (j > 0 && current[j - 1] == target && j - 1 != i) continue;
          amount = std::min(amount, capacity - counts[j]);
        }

        child = current;
        packed::pour(child[i], child[j], amount);
        sort_bottles(child);
        const auto [child_index, added] = table.insert(child);
        if (!added) continue;
        nodes.push_back({index, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j),
                         static_cast<std::uint16_t>(depth)});
        const int child_estimate = summary.estimate_after(source, target, amount, runs[i]);
        if (child_estimate == 0) {
          result.status = SolveStatus::Solved;
          result.moves = board_moves(board, nodes, child_index);
          result.states = table.size();
          result.proven_fewest = !options_.quick;
          return result;
        }
        open.push({depth + weight * child_estimate, child_estimate, child_index});
      }
    }
    if (table.size() >= options_.max_states) {
      result.status = SolveStatus::OutOfBudget;
      result.states = table.size();
      return result;
    }
  }
  result.states = table.size();
  return result;
}

}  // namespace rules
