/*
 * Writes the mode's name and solved count on enable, reading the mode from the panel; without a
 * panel the texts stay as they were.
 */
#include "components/menu/LevelPanelHeading.h"

#include <string>

#include "newscrepts/Level_Panel.h"
#include "newscrepts/Res_Manager.h"

namespace components {

void LevelPanelHeading::on_enable() {
  if (!panel) return;
  const GameMode mode = panel->GameMode();
  if (title) title->text = GameModeName(mode);
  if (progress)
    progress->text = std::to_string(Res_Manager::GetCompletedLevel(mode)) + " of " +
                     std::to_string(Res_Manager::GetLevels(mode).size()) + " levels solved";
}

}  // namespace components
