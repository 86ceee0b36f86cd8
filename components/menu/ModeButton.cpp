/*
 * Asks the catalogue whether the mode is available, then sets the button and the detail text from
 * that one answer; either reference may be empty.
 */
#include "components/menu/ModeButton.h"

#include <string>

#include "newscrepts/Res_Manager.h"

namespace components {

void ModeButton::refresh() {
  const bool available = Res_Manager::ModeAvailable(mode);
  if (button) button->interactable = available;
  if (!detail) return;
  detail->text = available ? std::to_string(Res_Manager::GetCompletedLevel(mode)) + " of " +
                                 std::to_string(Res_Manager::GetLevels(mode).size()) + " solved"
                           : "Unavailable";
}

}  // namespace components
