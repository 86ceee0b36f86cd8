#include "newscrepts/ResumeOffer.h"

#include <string>

#include "newscrepts/Level_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/UIShared_Manager.h"

bool ResumeOffer::Shown() {
  const engine::Ref<UIShared_Manager> shared = UIShared_Manager::Instance();
  const Pop_Panel* pop = shared ? shared->popUpPanel.get() : nullptr;
  if (!pop || !pop->Showing1() || pop->_CurrentShowState() == Show_State::_HideAnimation2)
    return false;
  const Pop_Panel::ViewModel offer = pop->MViewModel();
  return !offer.Buttons1.empty() && offer.Buttons1.front().Title1 == kContinue;
}

void ResumeOffer::on_start() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  const engine::Ref<UIShared_Manager> shared = UIShared_Manager::Instance();
  // A pop-up still closing from the scene before cannot take the offer; the board stays kept
  // for the next start.
  if (!board || !shared || !shared->popUpPanel || shared->popUpPanel->Showing1() ||
      board->Holders().empty())
    return;
  const std::optional<SavedBoard> saved =
      ResumeStore::Find(board->GameMode(), board->Level(), board->Holders().front()->MAXValue());
  if (!saved) return;
  const GameMode mode = board->GameMode();
  const std::int32_t level = board->Level().no;
  // The board is looked up again when the answer comes: the scene may have gone meanwhile.
  shared->popUpPanel->MViewModel(
      {"Welcome back",
       "Level " + std::to_string(level) + " is as you left it.",
       {{kContinue,
         [board, saved = *saved] {
           if (Level_Manager* b = board.get()) ResumeStore::Resume(*b, saved);
         }},
        {kStartAgain, [mode, level] { ResumeStore::Forget(mode, level); }}}});
  shared->popUpPanel->Show1(true, nullptr);
}

void ResumeOffer::on_destroy() {
  const engine::Ref<UIShared_Manager> shared = UIShared_Manager::Instance();
  if (Shown()) shared->popUpPanel->Hide1(false, nullptr);
}
