/*
 * Tests the promotion slot, the menu's two links and the way a store address becomes a card's name
 * and emblem. Most cases open a small menu through PromoSession, click by entity name and compare
 * the addresses the headless opener recorded. Settings must be put in place before open_menu,
 * because the slot is built from them when the scene loads. The last two tests need no scene and
 * call the look and name functions directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "components/promo/PromotedName.h"
#include "content/art/PromoArt.h"
#include "newscrepts/MainMenu/MMenuPanel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "newscrepts/SetBool.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "tests/newscrepts/promo/PromoSession.h"

namespace {

using promo_test::PromoSession;

class Promotion : public PromoSession {
 protected:
  // The slot's buttons that show, by number.
  std::vector<int> shown_games() {
    // Returning a list rather than one number makes a test fail both when no card shows and when
    // two show at once.
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k)
      if (shown("PromoButton" + std::to_string(k))) out.push_back(k);
    return out;
  }
  // Calls the menu's handlers directly, since the bare scene has no buttons for these two links.
  void more_games() { MainMenu::UI_Manager::Instance()->more_Games(); }
  void featured() { world().find_component<MainMenu::MMenuPanel>()->velkoraLink(); }
};

TEST_F(Promotion, EachClickOpensTheShownGameAndMovesTheRingOnWrappingAfterTheFourth) {
  open_menu();
  EXPECT_EQ(shown_games(), std::vector<int>{1});
  const std::vector<std::string> games = {address("promoted_1"), address("promoted_2"),
                                          address("promoted_3"), address("promoted_4")};
  for (int click_no = 0; click_no < 6; ++click_no) {
    // The fourth click (click_no 3) expects game 4 and then card 4 % 4 + 1 = 1; the fifth expects
    // game 1 again.
    const int game = click_no % 4 + 1;
    SCOPED_TRACE("click " + std::to_string(click_no + 1));
    ASSERT_TRUE(click("PromoButton" + std::to_string(game)));
    ASSERT_EQ(opened().size(), static_cast<std::size_t>(click_no + 1));
    EXPECT_EQ(opened().back(), games[static_cast<std::size_t>(game - 1)]);
    EXPECT_EQ(shown_games(), std::vector<int>{game % 4 + 1});
  }
}

TEST_F(Promotion, TheRingStartsAtTheFirstGameEachTimeTheMenuIsBuilt) {
  open_menu();
  ASSERT_TRUE(click("PromoButton1"));
  ASSERT_TRUE(click("PromoButton2"));
  ASSERT_EQ(shown_games(), std::vector<int>{3});
  // The second call leaves for the other scene and loads the menu anew, so the position reached by
  // the two clicks is dropped.
  open_menu();
  EXPECT_EQ(shown_games(), std::vector<int>{1});
}

TEST_F(Promotion, TheMenusTwoLinksOpenTheirOwnAddresses) {
  open_menu();
  more_games();
  featured();
  EXPECT_EQ(opened(), (std::vector<std::string>{address("developer_page"), address("featured")}));
}

TEST_F(Promotion, AnAddressThatIsNotHttpsIsNeverOpenedAndTheLinksGoOnWorking) {
  nlohmann::json settings = ads_test::good_settings();
  settings["store"]["promoted_2"] = "http://store.example.com/apps/two";
  settings["store"]["own_page"] = "javascript:alert(1)";
  settings["store"]["developer_page"] = "file:///etc/passwd";
  // Announced before use_settings, because reading the settings is what logs the malformed
  // addresses.
  h.log().expect_error("is malformed (an https:// address expected); that link is off");
  use_settings(settings);
  EXPECT_TRUE(h.log().saw("settings.json: \"store.promoted_2\" is malformed"));
  open_menu(3);

  ASSERT_TRUE(click("PromoButton1"));
  // Drops the messages logged so far, so the counts below cover just the refused openings.
  h.log().clear();
  ASSERT_TRUE(click("PromoButton2"));
  EXPECT_EQ(h.log().count("only https:// addresses are opened"), 1);
  EXPECT_EQ(shown_games(), std::vector<int>{3}) << "a link that is off still moves the ring on";
  more_games();
  featured();
  while (!prompt_shown()) h.frames(1);
  // Rating closes the prompt for the run even though its own link is off.
  ASSERT_TRUE(click("RateButton"));
  EXPECT_FALSE(prompt_shown());
  EXPECT_FALSE(SetBool::canShowPanel);
  // Only the two valid addresses got through, in the order they were asked for.
  EXPECT_EQ(opened(), (std::vector<std::string>{address("promoted_1"), address("featured")}));
  // The three refusals are the second promoted game, the developer page and the game's own page.
  EXPECT_EQ(h.log().count("only https:// addresses are opened"), 3);
}

TEST_F(Promotion, EachCardShowsTheNameReadFromItsAddressAndTheEmblemOfThatName) {
  nlohmann::json settings = ads_test::good_settings();
  settings["store"]["promoted_1"] = "https://store.example.com/apps/tile-tumble/";
  settings["store"]["promoted_3"] = "https://store.example.com/details?id=com.maker.knot_runner";
  // With its address gone, card 4 has to fall back on its number.
  settings["store"].erase("promoted_4");
  h.log().expect_error("\"store.promoted_4\" is missing");
  use_settings(settings);
  open_menu();
  const auto label = [this](const std::string& name) {
    return named(name).get<engine::UiText>()->text;
  };
  // Card 1 has a trailing slash to skip, card 2 keeps the fixture's address, card 3 takes the last
  // dotted part of its id, and card 4 has no address.
  const std::vector<std::string> expected = {"Tile Tumble", "Two", "Knot Runner", "Game 4"};
  for (int k = 1; k <= 4; ++k) {
    const std::string card = "PromoButton" + std::to_string(k);
    const std::string& game = expected[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(label(card + "Name"), game) << card;
    // The emblem is derived from the displayed name, so the fallback "Game 4" gets one as well.
    EXPECT_EQ(named(card + "Emblem").get<engine::UiImage>()->texture,
              "promo_emblem_" + std::to_string(content::promo_look(game).emblem))
        << card;
  }
}

TEST(PromoLook, IsFixedByTheNameAndVariesBetweenNames) {
  EXPECT_EQ(content::promo_look("Tile Tumble").face, content::promo_look("Tile Tumble").face);
  // Eight made-up names take more than one colour and more than one emblem.
  std::set<int> emblems;
  std::set<std::uint32_t> faces;
  for (const char* name : {"Glow Orchard", "Pebble Post", "Kite Knots", "Lantern Lanes", "Two",
                           "Game 4", "Knot Runner", "Tile Tumble"}) {
    const content::PromoLook look = content::promo_look(name);
    emblems.insert(look.emblem);
    // Packs the three colour channels into one integer so that a set can compare them; red 1,
    // green 0 and blue 0 give 0xFF0000.
    faces.insert(static_cast<std::uint32_t>(look.face.r * 255) << 16 |
                 static_cast<std::uint32_t>(look.face.g * 255) << 8 |
                 static_cast<std::uint32_t>(look.face.b * 255));
    EXPECT_GE(look.emblem, 0);
    // The emblem number becomes part of a texture name, so it has to stay below the number of
    // emblems.
    EXPECT_LT(look.emblem, content::kPromoEmblems);
  }
  // Two names may share a look, so the test asks for more than one value, not for eight different
  // ones.
  EXPECT_GT(emblems.size(), 1u);
  EXPECT_GT(faces.size(), 1u);
}

TEST(PromotedName, ReadsTheGameFromTheAddress) {
  struct Case {
    const char* address;
    const char* name;
  };
  // Query and fragment are dropped unless an id parameter names the game, underscores and hyphens
  // separate words, and each word gets a capital. When nothing readable is left, the result is
  // "Game" with the number passed in, here 2.
  const Case cases[] = {
      {"https://store.example.com/apps/decant", "Decant"},
      {"https://store.example.com/apps/tile_tumble?ref=menu#top", "Tile Tumble"},
      {"https://store.example.com/store/apps/details?hl=en&id=com.maker.sort.puzzle", "Puzzle"},
      {"https://store.example.com/app/id123456789", "Id123456789"},
      {"https://store.example.com/", "Game 2"},
      {"https://store.example.com", "Game 2"},
      {"https://store.example.com/apps/---", "Game 2"},
      {"", "Game 2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(components::promoted_name(c.address, 2), c.name) << c.address;
}

}  // namespace
