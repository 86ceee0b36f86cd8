#include "rules/Search.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "rules/GrowthBytes.h"

namespace rules {
namespace {

using packed::Bottle;
using State = std::vector<Bottle>;

State pack(const Board& board) {
  State state;
  for (const Column& column : board.columns()) {
    Bottle b = 0;
    for (std::size_t k = 0; k < column.size(); ++k) {
      b |= static_cast<Bottle>(column[k] + 1) << (8 * k);
    }
    state.push_back(b);
  }
  return state;
}

// A lower bound on the pours still needed: every band that sits on another colour must
// move at least once, and so must all but one of the bottom bands of each colour; that
// is the bands on the board less the colours found at the bottom of some bottle. One pour
// starts moving at most one such band, so the bound drops by at most 1 per pour; and it
// is 0 exactly on a won board. That makes the first solution the plain search finds a
// shortest one.
int estimate_of(const State& state) {
  int bands = 0;
  std::array<std::uint64_t, 4> bottoms{};
  int bottom_colours = 0;
  for (Bottle b : state) {
    if (b == 0) continue;
    bands += packed::band_count(b);
    const unsigned code = packed::unit(b, 0);
    std::uint64_t& word = bottoms[code / 64];
    const std::uint64_t bit = std::uint64_t{1} << (code % 64);
    if ((word & bit) == 0) {
      word |= bit;
      ++bottom_colours;
    }
  }
  return bands - bottom_colours;
}

}  // namespace

Search::Search(const Board& board, const SolverOptions& options)
    : board_(board),
      options_(options),
      root_(pack(board)),
      colours_(root_),
      table_(root_.size(), board.capacity(), colours_.largest_code),
      current_fields_(root_.size()),
      facts_(root_.size(), colours_.largest_code) {}

SolveResult Search::run() {
  SolveResult result;
  if (board_.is_won()) {
    result.status = SolveStatus::Solved;
    result.proven_fewest = true;
    return result;
  }
  if (colours_.some_overflow(board_.capacity())) return result;

  try {
    result.status = search();
    if (result.solved()) {
      result.moves = moves_to(goal_);
      result.proven_fewest = true;
    }
  } catch (const std::bad_alloc&) {
    // The machine ran out before the byte budget did: the same answer, the search ends
    // with what it has.
    result = SolveResult();
    result.status = SolveStatus::OutOfBudget;
  }
  result.states = table_.size();
  result.peak_bytes = held_bytes();
  return result;
}

SolveStatus Search::search() {
  if (over_bytes()) return SolveStatus::OutOfBudget;
  std::ranges::sort(root_);
  table_.insert(root_);
  const int estimate = estimate_of(root_);
  nodes_.push_back({0, 0, 0, 0, static_cast<std::uint16_t>(estimate), false});
  push(0, estimate, 0);
  const Clock::time_point start = Clock::now();
  std::uint32_t index = 0;
  std::size_t expansions = 0;
  while (open_.pop(index)) {
    if (nodes_[index].expanded) continue;
    nodes_[index].expanded = true;
    if (expand(index)) return SolveStatus::Solved;
    if (out_of_budget(++expansions, start)) return SolveStatus::OutOfBudget;
  }
  return SolveStatus::Unsolvable;
}

bool Search::out_of_budget(std::size_t expansions, Clock::time_point start) const {
  if (table_.size() >= options_.max_states || over_bytes()) return true;
  if (expansions % 256 != 0) return false;
  if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed)) return true;
  return options_.time_budget.count() > 0 && Clock::now() - start >= options_.time_budget;
}

bool Search::over_bytes() const {
  // One expansion adds at most a pour per pair of bottles.
  const std::size_t more = root_.size() * root_.size();
  const std::size_t peak =
      held_bytes() + std::max({table_.extra_bytes(more), growth::extra_bytes(nodes_, more),
                               open_.extra_bytes(more)});
  return peak > options_.max_bytes;
}

std::size_t Search::held_bytes() const {
  return table_.bytes() + nodes_.capacity() * sizeof(Node) + open_.bytes();
}

void Search::push(int depth, int estimate, std::uint32_t node) {
  // The length of the whole line, nearest the goal first among equals.
  open_.push(depth + estimate, estimate, node);
}

bool Search::expand(std::uint32_t index) {
  table_.read(index, current_fields_);
  facts_.learn(current_fields_, table_.codec(), board_.capacity());
  const int estimate = nodes_[index].estimate;
  staged_.clear();
  if (!stage_gathering_pour(estimate)) stage_pours(estimate);
  const int depth = nodes_[index].depth + 1;
  const std::size_t words = table_.words();
  for (std::size_t k = 0; k < staged_.size(); ++k) {
    const Staged& c = staged_[k];
    const std::span<const std::uint64_t> key(staged_keys_.data() + k * words, words);
    if (visit(index, c, key, depth)) return true;
  }
  return false;
}

// When every unit of a colour c lies in top bands and all the bottles holding c but at most
// one hold c alone, pouring a band of c onto a bottle of c alone never lengthens the best line, so
// it is the only child kept. Why, for any winning line from here: only c may be poured onto
// c, so c stays in top bands and a pour of another colour never touches a bottle holding c.
// A bottle that takes c in later holds c already or is empty, so only the one bottle that
// holds c above other units (X) now ever does. While c covers X, some bottle holds c alone, since
// we ask that X and all of c do not fit in one bottle. The line needs at least one pour of
// c per bottle holding c, less one. Ours pours c as many times: this pour, then each other
// bottle of c alone into the target, which takes all of c. After that the line's states
// with c taken away and c whole in one bottle that held c alone (the others empty) are ours
// when we make the line's pours of the other colours, in the same order: those are legal,
// pour the same amounts, and end won.
bool Search::stage_gathering_pour(int estimate) {
  const int capacity = board_.capacity();
  for (const std::size_t i : facts_.sources()) {
    const unsigned code = facts_.top(i);
    const int run = facts_.run(i);
    const int count = facts_.count(i);
    const int units = colours_.units[code];
    if (facts_.top_units(code) != units || facts_.covering(code) > 1 ||
        colours_.finished(code, run, count)) {
      continue;
    }
    const bool alone = run == count;
    // The bottle that covers X pours first, so that c on X is not left behind.
    if (alone ? facts_.covering(code) != 0 : count - run + units <= capacity) continue;
    for (int j = facts_.first_with_top(code); j >= 0; j = facts_.next_with_top(j)) {
      const auto target = static_cast<std::size_t>(j);
      if (target == i || facts_.run(target) != facts_.count(target)) continue;
      // The whole band moves onto c: one band less, and the bottoms keep their colours
      // (the target keeps c at its bottom).
      stage(i, target, run, estimate - 1);
      return true;
    }
  }
  return false;
}

void Search::stage_pours(int estimate) {
  const int capacity = board_.capacity();
  const std::vector<std::uint64_t>& fields = current_fields_;
  const std::size_t n = fields.size();
  for (const std::size_t i : facts_.sources()) {
    const std::uint64_t source = fields[i];
    const int run = facts_.run(i);
    const unsigned code = facts_.top(i);
    // Equal bottles give the same children; sorting makes them neighbours.
    if ((i > 0 && fields[i - 1] == source) || colours_.finished(code, run, facts_.count(i))) {
      continue;
    }
    const bool single_band = run == facts_.count(i);
    // How the bound changes: a whole band leaving merges into the target's top band or
    // starts the bottom band of an empty target; part of a band leaving adds a band.
    const auto pour_onto = [&](std::size_t j) {
      const int amount = std::min(run, capacity - facts_.count(j));
      int change = amount == run ? -1 : 0;
      // A bottle emptied this way takes its colour off the bottom of one bottle.
      if (single_band && amount == run && facts_.bottoms(code) == 1) ++change;
      stage(i, j, amount, estimate + change);
    };
    for (int j = facts_.first_with_top(code); j >= 0; j = facts_.next_with_top(j)) {
      if (static_cast<std::size_t>(j) != i) pour_onto(j);
    }
    // The list names one bottle of each run of equal ones, but an equal twin of the source
    // is a target of its own.
    const bool twin = i + 1 < n && fields[i + 1] == source && facts_.count(i) < capacity;
    if (twin) pour_onto(i + 1);
    // A whole one-colour bottle poured into an empty one only swaps two bottles, and every
    // empty target gives the same state; empty bottles sort first. The band moves whole,
    // so the count of bands stays and its colour may be new at a bottom.
    if (!single_band && fields[0] == 0) {
      stage(i, 0, run, estimate - (facts_.bottoms(code) == 0 ? 1 : 0));
    }
  }
}

void Search::stage(std::size_t from, std::size_t to, int amount, int estimate) {
  Bottle source = facts_.bottle(from);
  Bottle target = facts_.bottle(to);
  packed::pour(source, target, amount);
  // The children are worked out first and added after, in the same order, so that the
  // memory their look-ups touch is already on its way.
  const std::size_t words = table_.words();
  // Only ever grown: a resize down and up again would clear the keys each time.
  if (staged_keys_.size() < (staged_.size() + 1) * words) {
    staged_keys_.resize((staged_.size() + 1) * words);
  }
  const std::span<std::uint64_t> key(staged_keys_.data() + staged_.size() * words, words);
  const std::uint32_t hash = table_.encode_pour(current_fields_, from, to, table_.squeeze(source),
                                                table_.squeeze(target), key);
  table_.prefetch(hash);
  staged_.push_back(
      {hash, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), estimate});
}

bool Search::visit(std::uint32_t parent, const Staged& staged, std::span<const std::uint64_t> key,
                   int depth) {
  const auto [child, added] = table_.insert_key(key, staged.hash);
  const Node node{parent,
                  staged.from,
                  staged.to,
                  static_cast<std::uint16_t>(depth),
                  static_cast<std::uint16_t>(staged.estimate),
                  false};
  if (added) {
    nodes_.push_back(node);
  } else if (!nodes_[child].expanded && depth < nodes_[child].depth) {
    nodes_[child] = node;  // a shorter way to a state still waiting
  } else {
    return false;
  }
  if (staged.estimate == 0) {
    // The parent held the lowest total in the frontier and the bound is consistent, so
    // no line through the rest of the frontier is shorter.
    goal_ = child;
    return true;
  }
  push(depth, staged.estimate, child);
  return false;
}

// Replays the pours from the root in the board's own bottle order: the stored pours name
// positions in sorted states, which we map back through the order that sorts the board.
std::vector<Move> Search::moves_to(std::uint32_t goal) const {
  std::vector<std::uint32_t> chain;
  for (std::uint32_t n = goal; n != 0; n = nodes_[n].parent) chain.push_back(n);
  std::reverse(chain.begin(), chain.end());

  State actual = pack(board_);
  std::vector<int> order(actual.size());
  std::vector<Move> moves;
  for (std::uint32_t n : chain) {
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return actual[a] < actual[b]; });
    const Move move{order[nodes_[n].from], order[nodes_[n].to]};
    const int amount = packed::pour_amount(actual[move.from], actual[move.to], board_.capacity());
    packed::pour(actual[move.from], actual[move.to], amount);
    moves.push_back(move);
  }
  return moves;
}

}  // namespace rules
