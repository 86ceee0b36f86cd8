#pragma once
#include "newscrepts/ButtonsManager.h"
#include "newscrepts/MainMenu/MMenuPanel.h"
#include "platform/Entity.h"

namespace content {

// The menu's front screen under `canvas`: "MenuPanel" with the sound and music switches
// ("SoundToggle", "MusicToggle"), the game's name over three bottles, five tip cards
// ("Card0" to "Card4" in "TipCard", with "CardDots"), and the main buttons "PlayButton",
// "MoreGamesButton" and "FeaturedButton". `buttons` gets the main buttons as its `items`;
// they are built at their natural size, 1 / 0.6 of what the reveal leaves on screen.
MainMenu::MMenuPanel& build_front_screen(engine::Entity& canvas, ButtonsManager& buttons);

}  // namespace content
