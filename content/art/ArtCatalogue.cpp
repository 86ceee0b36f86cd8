/*
 * Pairs each sprite name with the function that paints it. The list is built once, on first use,
 * and make_art searches it by name; listing the names paints nothing, since a painter runs only
 * when its entry's make is called.
 */
#include "content/art/ArtCatalogue.h"

#include "base/Errors.h"
#include "content/art/BoardArt.h"
#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/PromoArt.h"
#include "content/art/SymbolArt.h"
#include "content/art/UiArt.h"
#include "content/art/UiColors.h"

namespace content {

namespace {

std::vector<ArtEntry> build() {
  std::vector<ArtEntry> all = {
      {"bottle", bottle_art},
      {"bottle_shine", bottle_shine_art},
      {"bottle_glow", bottle_glow_art},
      {"band", band_art},
      {"band_bottom", band_bottom_art},
      {"stream", stream_art},
      {"band_symbols", band_symbols_art},
      {"circle", circle_art},
      {"ring", ring_art},
      {"glow", glow_art},
      {"sparkle", sparkle_art},
      {"confetti", confetti_art},
      {"background", background_art},
      {"background_menu", menu_background_art},
      {"panel", panel_art},
      {"tile", tile_art},
      {"tile_slot", tile_slot_art},
      {"icon_undo", undo_icon},
      {"icon_redo", redo_icon},
      {"icon_hint", hint_icon},
      {"icon_restart", restart_icon},
      {"icon_pause", pause_icon},
      {"icon_play", play_icon},
      {"icon_home", home_icon},
      {"icon_menu", menu_icon},
      {"icon_next", next_icon},
      {"icon_close", close_icon},
      {"icon_plus", plus_icon},
      {"icon_sound_on", sound_on_icon},
      {"icon_sound_off", sound_off_icon},
      {"icon_music", music_icon},
      {"icon_music_off", music_off_icon},
      {"icon_lock", lock_icon},
      {"icon_check", check_icon},
      {"icon_star", star_icon},
      {"icon_video", video_icon},
      {"icon_gear", gear_icon},
      {"icon_keys", keys_icon},
  };
  for (const UiColors::Tint& tint : UiColors::kButtonTints) {
    // Capturing by reference is sound because tint refers to an element of kButtonTints, which
    // outlives the catalogue, and not to a copy made for the loop.
    all.push_back({std::string("button_") + tint.name, [&tint] { return button_art(tint); }});
    all.push_back(
        {std::string("button_round_") + tint.name, [&tint] { return round_button_art(tint); }});
  }
  // kind is captured by value, since the loop variable is gone by the time the painter runs. Names
  // count from 0: promo_emblem_0 up to kPromoEmblems - 1.
  for (int kind = 0; kind < kPromoEmblems; ++kind)
    all.push_back(
        {"promo_emblem_" + std::to_string(kind), [kind] { return promo_emblem_art(kind); }});
  return all;
}

}  // namespace

const std::vector<ArtEntry>& art_catalogue() {
  // The vector is never changed after this, so references to its entries stay valid between calls.
  static const std::vector<ArtEntry> all = build();
  return all;
}

// The first entry with the name wins, so a duplicate added later would never be reached. The
// result is not kept here: asking twice calls the painter twice.
SpriteArt make_art(std::string_view name) {
  for (const ArtEntry& entry : art_catalogue()) {
    if (entry.name == name) return entry.make();
  }
  throw engine::KeyNotFound("no generated sprite is named \"" + std::string(name) + "\"");
}

}  // namespace content
