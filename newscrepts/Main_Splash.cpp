/*
 * Asks GameManager for the menu scene once the splash starts.
 */
#include "newscrepts/Main_Splash.h"

#include "newscrepts/GameManager.h"

void Main_Splash::on_start() { GameManager::LoadScene("MainMenu", true, 5); }
