#pragma once
#include <cstdint>
#include <string>

#include "newscrepts/LoadGameData.h"
#include "newscrepts/Singleton.h"

// Changes scenes and carries the mode and level from the menu into the game scene. Everything
// but the start-up hook is static, so it works with or without an instance.
class GameManager : public Singleton<GameManager> {
 public:
  // The mode and level the next game scene plays: Easy and the empty level until the first
  // LoadGame. Kept for the whole process; each LoadGame overwrites it.
  static ::LoadGameData LoadGameData();
  static void LoadGameData(const ::LoadGameData& data);

  // Replaces the current scene after this frame; kept entities stay. Every change of scene
  // is immediate, so the loading flag and speed have no effect.
  static void LoadScene(const std::string& sName, bool _SLoading, float _LoadingScreenSpeed);
  // Stores `_data` for the game scene, then loads "Main".
  static void LoadGame(const ::LoadGameData& _data, bool _showLoading, float _LLoadingScreenSpeed);

  static std::int32_t TOTAL_GAME_COUNT();
  static void TOTAL_GAME_COUNT(std::int32_t count);

 protected:
  void OnInit() override;

 private:
  static inline ::LoadGameData loadGameData_;
};
