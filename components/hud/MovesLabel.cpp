#include "components/hud/MovesLabel.h"

#include "newscrepts/Level_Manager.h"

namespace components {

std::string MovesLabel::TextFor(int moves, std::optional<int> par) {
  std::string words = "Moves " + std::to_string(moves);
  if (par) words += " \u00b7 Par " + std::to_string(*par);
  return words;
}

void MovesLabel::Refresh() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!text || !board) return;
  const AttemptRecord& attempt = board->Attempt();
  // Only a change is handed on, so the label is not laid out again every frame.
  std::string words = TextFor(attempt.Moves(), attempt.StoredPar());
  if (words != text->text) text->text = std::move(words);
}

}  // namespace components
