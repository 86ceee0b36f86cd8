#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>

#include "content/scenes/SplashScene.h"
#include "engine/audio/HeadlessAudio.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/SoundManager.h"
#include "tests/newscrepts/managers/LevelFixtures.h"

using testing_support::Harness;

namespace {

class Launch : public ::testing::Test {
 protected:
  void SetUp() override {
    h.add_scene("Splash", content::build_splash_scene);
    h.add_scene("MainMenu", [](engine::World&) {});
    h.add_scene("Main", [](engine::World&) {});
  }

  // Counts the recorded starts of the clip named music. The cast to a reference throws if the
  // session does not run on the headless backend, so a wrong setup cannot pass as zero starts.
  int music_starts() {
    const auto& record = engine::AudioBackend::of(h.world());
    const auto& calls = dynamic_cast<const engine::HeadlessAudio&>(record).record();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const auto& r) {
      return r.action == engine::AudioAction::Start && r.clip == "music";
    }));
  }
  template <class T>
  std::size_t count() {
    return h.world().find_components<T>().size();
  }

  Harness h;
};

// Points the splash at another level folder for one test, as --levels does.
class LevelsFolder {
 public:
  // The old folder is saved in the initialiser list, before the body replaces it. The setting is
  // global, so the destructor has to put it back or later tests would read this test's folder.
  explicit LevelsFolder(std::filesystem::path dir) : was_(content::levels_folder()) {
    content::set_levels_folder(std::move(dir));
  }
  ~LevelsFolder() { content::set_levels_folder(was_); }

 private:
  std::filesystem::path was_;
};

}  // namespace

// The splash is still the current scene right after the start, and a single frame is enough to
// reach the menu with the levels of all modes loaded.
TEST_F(Launch, TheSplashShowsOneFrameThenTheMenuWithTheShippedLevels) {
  h.world().start();
  EXPECT_EQ(h.world().scene_name(), "Splash");
  h.frames(1);
  EXPECT_EQ(h.world().scene_name(), "MainMenu");
  for (const GameMode mode : AllGameModes) EXPECT_TRUE(Res_Manager::ModeAvailable(mode));
  EXPECT_TRUE(h.log().errors().empty()) << h.log().errors().front();
}

TEST_F(Launch, TheManagersAndTheMusicOutliveEverySceneChange) {
  h.start();
  const auto catalogue = Res_Manager::Instance();
  const auto flow = GameManager::Instance();
  const auto sound = Audio_Manager::Instance();
  const auto music = SoundManager::instance();
  ASSERT_TRUE(catalogue && flow && sound && music);
  // The music is synthesised off the main thread and starts the frame after it is ready.
  for (int i = 0; i < 3000 && !music->music->playing(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    h.frames(1);
  }
  ASSERT_TRUE(music->music->playing());

  h.load("Main");
  h.load("MainMenu");
  // Launching again builds a second set; each newcomer removes itself and the music plays on.
  h.load("Splash");
  EXPECT_EQ(h.world().scene_name(), "MainMenu");
  EXPECT_EQ(Res_Manager::Instance().get(), catalogue.get());
  EXPECT_EQ(GameManager::Instance().get(), flow.get());
  EXPECT_EQ(Audio_Manager::Instance().get(), sound.get());
  EXPECT_EQ(SoundManager::instance().get(), music.get());
  // The checks above show that each manager still exists, so a total of 3 leaves exactly one of
  // each.
  EXPECT_EQ(count<Res_Manager>() + count<GameManager>() + count<Audio_Manager>(), 3u);
  EXPECT_EQ(count<SoundManager>(), 1u);
  EXPECT_TRUE(h.world().find("SoundManager"));
  EXPECT_TRUE(music->music->playing());
  // A single start over the whole test shows that the music was never stopped and begun again,
  // which the playing flag alone would not reveal.
  EXPECT_EQ(music_starts(), 1);
}

// Hard.json holds a lone brace and is not JSON, so Hard has no levels, while the two files read
// before it load with 2 and 3. The folder is switched before the start because the splash reads
// the levels while it is built.
TEST_F(Launch, TheLevelsComeFromTheFolderTheGameIsGiven) {
  managers_test::write_level_files(h, managers_test::level_file(2), managers_test::level_file(3),
                                   "{");
  LevelsFolder folder(h.temp_dir());
  h.start();
  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Easy).size(), 2u);
  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Normal).size(), 3u);
  EXPECT_FALSE(Res_Manager::ModeAvailable(GameMode::Hard));
  EXPECT_TRUE(h.log().saw((h.temp_dir() / "Hard.json").string()));
}
