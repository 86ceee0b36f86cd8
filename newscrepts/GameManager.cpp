/*
 * Carries the chosen mode and level from one scene to the next in a static record. LoadGame writes
 * the record and then changes the scene through LoadScene. The game count takes another route: it
 * is kept in the preferences, not in this class.
 */
#include "newscrepts/GameManager.h"

#include "newscrepts/Ppref_Manager.h"
#include "platform/Time.h"
#include "platform/World.h"

::LoadGameData GameManager::LoadGameData() { return loadGameData_; }

void GameManager::LoadGameData(const ::LoadGameData& data) { loadGameData_ = data; }

void GameManager::LoadScene(const std::string& sName, bool, float) {
  engine::World::current().load_scene(sName);
}

void GameManager::LoadGame(const ::LoadGameData& _data, bool _showLoading,
                           float _LLoadingScreenSpeed) {
  // The board reads the record while "Main" is being built, so it must be in place first.
  loadGameData_ = _data;
  LoadScene("Main", _showLoading, _LLoadingScreenSpeed);
}

// Reads as 0 until a count has been stored.
std::int32_t GameManager::TOTAL_GAME_COUNT() {
  return Ppref_Manager::GetInt("TOTAL_GAME_COUNT", 0);
}

// Replaces the stored count and does not add to it, so a caller that counts up must read the old
// value first.
void GameManager::TOTAL_GAME_COUNT(std::int32_t count) {
  Ppref_Manager::SetInt("TOTAL_GAME_COUNT", count);
}

void GameManager::OnInit() {
  Singleton<GameManager>::OnInit();
  engine::Time::set_target_frame_rate(60);
}
