/*
 * Copies a win's result into the panel's widgets once, trying again each frame until the board has
 * a result to copy.
 */
#include "components/hud/CompleteScore.h"

#include <string>

#include "components/hud/MovesLabel.h"
#include "newscrepts/Level_Manager.h"

namespace components {
namespace {

std::string Count(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

int CompleteScore::Earned() const {
  int n = 0;
  // Counts by the colour on the images, so it reports what is on display and not what the win
  // record says.
  for (const auto& star : stars)
    if (star && star->color == earned) ++n;
  return n;
}

void CompleteScore::Fill() {
  if (filled_) return;
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || !board->Attempt().Result()) {
    for (const auto& star : stars)
      if (star) star->color = missing;
    return;
  }
  AttemptRecord& attempt = board->Attempt();
  const WinRecord& win = *attempt.Result();
  // With win.stars at 2 and three images, indexes 0 and 1 take earned and index 2 takes missing.
  for (std::size_t k = 0; k < stars.size(); ++k)
    if (stars[k]) stars[k]->color = static_cast<int>(k) < win.stars ? earned : missing;
  if (moves) moves->text = MovesLabel::TextFor(win.moves, attempt.ScoringPar());
  if (best)
    best->text =
        "Best: " + Count(win.best.moves, "move") + " \u00b7 " + Count(win.best.stars, "star");
  if (newBest) newBest->set_active(win.newBest);
  filled_ = true;
}

}  // namespace components
