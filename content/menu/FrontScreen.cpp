#include "content/menu/FrontScreen.h"

#include <array>
#include <string>

#include "components/menu/CardDots.h"
#include "components/menu/ContinueOffer.h"
#include "components/menu/MusicToggle.h"
#include "components/menu/WideLayout.h"
#include "content/Palette.h"
#include "content/art/BottleGeometry.h"
#include "content/menu/MenuLook.h"
#include "content/panels/SettingsPanel.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/Button_Sound.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "platform/UiCanvas.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {

using components::CardDots;

namespace {

using namespace menu_look;

// What the main buttons' reveal leaves of their natural size.
constexpr float kRevealed = 0.6f;
constexpr float kToggle = 150;
constexpr engine::Vec2 kCardSize{900, 380};
constexpr float kCardTop = 10;
constexpr int kCards = 5;
// The two halves of the screen: the name with its bottles, and what the player acts on. The
// lowest 190 of the second are kept free for the banner.
constexpr engine::Vec2 kTopHalf{1080, 840};
constexpr engine::Vec2 kBottomHalf{1080, 1080};

struct Tip {
  const char* title;
  const char* words;
  const char* icon;
  const UiColors::Tint& tint;
};

const std::array<Tip, kCards>& tips() {
  static const std::array<Tip, kCards> all = {{
      {"Lift and pour", "Tap a bottle to lift it, then tap another to pour into it.", "icon_next",
       blue()},
      {"Match the colours", "Liquid pours onto its own colour or into an empty bottle.",
       "icon_check", green()},
      {"Take it back", "Poured the wrong way? Undo puts the liquid back.", "icon_undo", orange()},
      {"One more bottle", "Stuck? Add an extra empty bottle once per level.", "icon_plus", pink()},
      {"Sort them all", "Win by giving every colour a bottle of its own.", "icon_star", blue()},
  }};
  return all;
}

// A widget centred at `centre` below the top middle of its parent, so that a scale shrinks
// and grows it about its middle.
engine::Entity& centred(engine::Entity& parent, const std::string& name, engine::Vec2 centre,
                        engine::Vec2 size) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  auto& rect = e.add<engine::UiRect>();
  rect.anchor_min = rect.anchor_max = {0.5f, 0};
  rect.position = centre;
  rect.size = size;
  return e;
}

// A part of the bottle picture, between two points of the bottle's frame (units, y up).
engine::Entity& in_bottle(engine::Entity& bottle, const std::string& name, float left, float bottom,
                          float right, float top) {
  using G = BottleGeometry;
  // The picture has a margin of 16 pixels around the glass, 160 x 448 in all.
  constexpr float kW = 160, kH = 448, kMargin = 16, kPpu = G::kPixelsPerUnit;
  const auto fx = [](float x) { return (kW / 2 + x * kPpu) / kW; };
  const auto fy = [](float y) { return (kH - kMargin - (y - G::kBottom) * kPpu) / kH; };
  return between(bottle, name, {fx(left), fy(top)}, {fx(right), fy(bottom)});
}

// A bottle of the board as a picture: glass, bands of the liquid palette from the bottom up
// (colour id, units), and the shine in front.
void bottle(engine::Entity& parent, const std::string& name, engine::Vec2 centre, float height,
            std::initializer_list<std::pair<int, int>> bands) {
  using G = BottleGeometry;
  engine::Entity& glass = centred(parent, name, centre, {height * 160 / 448, height});
  picture(glass, "bottle");
  float level = 0;
  int index = 0;
  for (const auto& [colour, units] : bands) {
    const float top = level + G::kUnitSize * static_cast<float>(units);
    const std::string band = name + "Band" + std::to_string(index++);
    const engine::Color tint = Palette::ColorOf(colour);
    if (level == 0) {
      picture(in_bottle(glass, band + "Foot", -G::kCavityWidth / 2, 0, G::kCavityWidth / 2,
                        G::kBottomPieceHeight),
              "band_bottom", tint);
      picture(in_bottle(glass, band, -G::kCavityWidth / 2, G::kBottomPieceHeight - 0.01f,
                        G::kCavityWidth / 2, top),
              "band", tint);
    } else {
      picture(in_bottle(glass, band, -G::kCavityWidth / 2, level - 0.01f, G::kCavityWidth / 2, top),
              "band", tint);
    }
    level = top;
  }
  picture(filling(glass, name + "Shine"), "bottle_shine");
}

void add_logo(engine::Entity& screen) {
  bottle(screen, "LogoBottle0", {-190, 380}, 300, {{1, 2}, {0, 1}, {3, 1}});
  bottle(screen, "LogoBottle1", {0, 350}, 330, {{2, 3}, {4, 1}});
  bottle(screen, "LogoBottle2", {190, 380}, 300, {{3, 1}, {1, 1}, {5, 2}});
  text(centred(screen, "Title", {0, 650}, {1000, 220}), "Decant", kDisplayText, kOnSky, true);
  text(centred(screen, "Tagline", {0, 780}, {1000, 70}), "Sort the colours, bottle by bottle",
       kBodyText, kOnSkySoft);
}

std::vector<engine::Ref<engine::Entity>> add_cards(engine::Entity& screen) {
  engine::Entity& frame = centred(screen, "TipCard", {0, kCardTop + kCardSize.y / 2}, kCardSize);
  sliced(frame, "panel", 80).catches_clicks = false;
  std::vector<engine::Ref<engine::Entity>> cards;
  for (int i = 0; i < kCards; ++i) {
    const Tip& tip = tips()[static_cast<std::size_t>(i)];
    engine::Entity& card = filling(frame, "Card" + std::to_string(i), 0);
    engine::Entity& face = widget(card, card.name() + "Icon", {0, 0.5f}, {70, -6}, {170, 170});
    picture(face, std::string("button_round_") + tip.tint.name);
    picture(widget(face, face.name() + "Symbol", {0.5f, 0.5f}, {0, -6}, {96, 96}), tip.icon);
    engine::Entity& heading = between(card, card.name() + "Title", {0, 0.2f}, {1, 0.42f});
    heading.get<engine::UiRect>()->size = {-330, 0};
    heading.get<engine::UiRect>()->position = {(290 - 40) / 2.0f, 0};
    text(heading, tip.title, 56, kOnCard, true).align = engine::TextAlign::Left;
    engine::Entity& body = between(card, card.name() + "Text", {0, 0.44f}, {1, 0.82f});
    body.get<engine::UiRect>()->size = {-330, 0};
    body.get<engine::UiRect>()->position = {(290 - 40) / 2.0f, 0};
    auto& words = text(body, tip.words, 42, kOnCardSoft);
    words.align = engine::TextAlign::TopLeft;
    words.wrap = true;
    // As placed in the scene: the first card shows until the rhythm takes over.
    card.set_active(i == 0);
    cards.push_back(card.ref());
  }

  engine::Entity& row =
      centred(screen, "CardDots", {0, kCardTop + kCardSize.y + 46}, {5 * 22 + 4 * 20, 22});
  auto& dots = row.add<CardDots>();
  dots.cards = cards;
  for (int i = 0; i < kCards; ++i) {
    engine::Entity& dot = widget(row, "CardDot" + std::to_string(i), {0, 0.5f},
                                 {static_cast<float>(i) * 42, 0}, {22, 22});
    dots.dots.push_back(engine::make_ref(picture(dot, "circle")));
  }
  return cards;
}

// A switch on a round face: the face is "<name>Slot"; the button named `name` is the icon on
// it, whose picture the switch changes.
engine::Entity& toggle(engine::Entity& screen, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 position, const UiColors::Tint& tint, const std::string& icon) {
  engine::Entity& slot = widget(screen, name + "Slot", anchor, position, {kToggle, kToggle});
  picture(slot, std::string("button_round_") + tint.name);
  engine::Entity& face = filling(slot, name, kToggle * 0.17f);
  face.get<engine::UiRect>()->position = {0, -kToggle * 0.035f};
  picture(face, icon).catches_clicks = true;
  face.add<engine::UiButton>();
  return face;
}

void add_toggles(engine::Entity& screen, ButtonsManager& buttons) {
  sprite_of("icon_sound_off");
  engine::Entity& sound = toggle(screen, "SoundToggle", {0, 0}, {44, 44}, blue(), "icon_sound_on");
  sound.add<Button_Sound>()._soundOnandOFFBtn = {"icon_sound_on", "icon_sound_off"};
  // After the switch, so that turning the sound on is heard and turning it off is not.
  click_sound(sound);

  sprite_of("icon_music_off");
  engine::Entity& music = toggle(screen, "MusicToggle", {1, 0}, {-44, 44}, pink(), "icon_music");
  click_sound(music);
  auto& switcher = music.add<components::MusicToggle>();
  switcher.buttons = engine::make_ref(buttons);
  switcher.icon = music.get<engine::UiImage>();

  engine::Entity& gear =
      toggle(screen, "SettingsButton", {1, 0}, {-44 - kToggle - 30, 44}, green(), "icon_gear");
  click_sound(gear);
  gear.get<engine::UiButton>()->add_listener(open_settings_panel);
}

// The main buttons, at their natural size and already shrunk to nothing so that the frame
// before the reveal starts does not flash them.
void add_main_buttons(engine::Entity& screen, MainMenu::MMenuPanel& front,
                      ButtonsManager& buttons) {
  const auto natural = [](engine::Vec2 shown) { return shown * (1 / kRevealed); };
  const engine::Ref<MainMenu::MMenuPanel> menu = engine::make_ref(front);
  const engine::Ref<ButtonsManager> reveal = engine::make_ref(buttons);

  engine::Entity& play = centred(screen, "PlayButton", {0, 590}, natural({540, 200}));
  pill(play, green(), "icon_play", "PLAY", 66 / kRevealed).add_listener([menu, reveal] {
    if (menu) menu->_OnPlay();
    if (reveal) reveal->diffucuty();
  });

  engine::Entity& more = centred(screen, "MoreGamesButton", {-245, 810}, natural({470, 150}));
  pill(more, blue(), "icon_menu", "More Games", 42 / kRevealed).add_listener([] {
    if (const auto ui = MainMenu::UI_Manager::Instance()) ui->more_Games();
  });

  engine::Entity& featured = centred(screen, "FeaturedButton", {245, 810}, natural({470, 150}));
  pill(featured, orange(), "icon_star", "Featured", 42 / kRevealed).add_listener([menu] {
    if (menu) menu->velkoraLink();
  });

  for (engine::Entity* e : {&play, &more, &featured}) {
    e->transform().set_local_scale({0, 0, 0});
    buttons.items.push_back(e->ref());
  }
}

// Continue, a round button beside PLAY with the level it leads to under it. Not part of the
// main buttons' reveal, whose rhythm stays as it is.
void add_continue(engine::Entity& screen) {
  engine::Entity& slot = centred(screen, "ContinueLevelSlot", {405, 560}, {260, 250});
  auto& offer = slot.add<components::ContinueOffer>();
  const engine::Ref<components::ContinueOffer> me = engine::make_ref(offer);
  round(widget(slot, "ContinueLevelButton", {0.5f, 0}, {0, 0}, {170, 170}), blue(), "icon_next")
      .add_listener([me] {
        if (me) me->Continue();
      });
  engine::Entity& caption = widget(slot, "ContinueLevelText", {0.5f, 1}, {0, 0}, {260, 76});
  offer.caption = engine::make_ref(text(caption, "", 32, kOnSky, true));
}

}  // namespace

MainMenu::MMenuPanel& build_front_screen(engine::Entity& canvas, ButtonsManager& buttons) {
  engine::Entity& screen = filling(canvas, "MenuPanel");
  auto& front = screen.add<MainMenu::MMenuPanel>();
  engine::Entity& top = widget(screen, "MenuTop", {0.5f, 0}, {0, 0}, kTopHalf);
  engine::Entity& bottom = widget(screen, "MenuBottom", {0.5f, 1}, {0, 0}, kBottomHalf);
  auto& layout = screen.add<components::WideLayout>();
  layout.canvas = canvas.get<engine::UiCanvas>();
  layout.top = top.get<engine::UiRect>();
  layout.bottom = bottom.get<engine::UiRect>();

  add_logo(top);
  front.card = add_cards(bottom);
  add_main_buttons(bottom, front, buttons);
  add_continue(bottom);
  add_toggles(screen, buttons);
  return front;
}

}  // namespace content
