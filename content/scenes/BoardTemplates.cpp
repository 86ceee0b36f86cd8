#include "content/scenes/BoardTemplates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "components/scenes/SparkleBurst.h"
#include "content/Palette.h"
#include "content/art/BottleGeometry.h"
#include "content/scenes/BoardLook.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/BottleLook.h"
#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/Bottle_Liquid.h"
#include "platform/AudioSource.h"
#include "platform/BoxArea.h"
#include "platform/Entity.h"
#include "platform/FilledShape.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using components::SparkleBurst;

namespace {

using Geometry = BottleGeometry;

// Back to front within a bottle: glow, glass, stream, liquid, reflections.
constexpr int kGlowOrder = -1;
constexpr int kGlassOrder = 0;
constexpr int kStreamOrder = 1;
constexpr int kLiquidOrder = 2;
constexpr int kShineOrder = 3;

engine::Entity& child(engine::Entity& parent, std::string name, engine::Vec3 at = {}) {
  engine::Entity& e = parent.world().create(std::move(name), &parent.transform());
  e.transform().set_local_position(at);
  return e;
}

engine::SpriteRenderer& picture(engine::Entity& parent, std::string name, std::string_view art,
                                int order) {
  auto& renderer = child(parent, std::move(name)).add<engine::SpriteRenderer>(sprite_of(art));
  renderer.set_order_in_layer(order);
  return renderer;
}

void build_liquid(engine::Entity& root) {
  auto& liquid = root.add<Bottle_Liquid>();
  // The band's sprites keep its height and colour; the bottle's look draws the liquid, cut
  // level however the bottle is turned.
  auto& body = picture(root, "Body", "band", kLiquidOrder);
  auto& bottom = picture(root, "Bottom", "band_bottom", kLiquidOrder);
  body.set_enabled(false);
  bottom.set_enabled(false);
  liquid.Liquidrenderer = engine::make_ref(body);
  liquid.BottomRenderer = engine::make_ref(bottom);
  liquid.BTMRendererSize = Geometry::kBottomPieceHeight;
  liquid.UnitSize = Geometry::kUnitSize;
  const auto colours = Palette::Colors();
  liquid.GColors.assign(colours.begin(), colours.end());
}

void build_bottle(engine::Entity& root) {
  constexpr float s = BoardLook::kBottleScale;
  root.transform().set_local_scale({s, s, 1});
  auto& holder = root.add<Bottle_Holder>();
  root.add<engine::BoxArea>(engine::Vec2{Geometry::kRimWidth, Geometry::kHeight},
                            engine::Vec2{0, (Geometry::kBottom + Geometry::kTop) * 0.5f});

  engine::Entity& shown = child(root, "Look");
  auto& look = root.add<BottleLook>();
  look.look = shown.ref();
  look.glow = engine::make_ref(picture(shown, "Glow", "bottle_glow", kGlowOrder));
  look.glow->set_color(engine::Color(1, 1, 1, 0));
  look.pictures.push_back(look.glow);
  look.pictures.push_back(engine::make_ref(picture(shown, "Glass", "bottle", kGlassOrder)));
  const auto shape = [&](std::string name, int order) {
    auto& s = child(shown, std::move(name)).add<engine::FilledShape>();
    s.set_order_in_layer(order);
    return engine::make_ref(s);
  };
  look.stream = shape("StreamShape", kStreamOrder);
  look.liquid = shape("LiquidShape", kLiquidOrder);
  // Made after the liquid in its order, so the marks are drawn over it.
  look.symbols = shape("SymbolShape", kLiquidOrder);
  look.pictures.push_back(engine::make_ref(picture(shown, "Shine", "bottle_shine", kShineOrder)));
  look.bandSprite = sprite_of("band");
  look.streamSprite = sprite_of("stream");
  look.symbolSprite = sprite_of("band_symbols");
  look.cavityWidth = Geometry::kCavityWidth;
  look.cavityHeight = Geometry::kTop;
  look.cornerRadius = Geometry::kCavityCornerRadius;
  look.streamWidth = Geometry::kStreamWidth;
  look.liftRise = BoardLook::kLiftRise;
  holder.middleconsent = child(root, "Liquids").ref();
  holder.leftPoint = child(root, "LeftLip", {-Geometry::kLipX, Geometry::kTop}).ref();
  holder.rightPoint = child(root, "RightLip", {Geometry::kLipX, Geometry::kTop}).ref();

  // The stream is stretched by the drop in world units, so it hangs in a frame that undoes
  // the bottle's scale; across, it keeps the bottle's proportions.
  engine::Entity& frame = child(root, "StreamFrame");
  frame.transform().set_local_scale({1 / s, 1 / s, 1});
  auto& stream = picture(frame, "Stream", "stream", kStreamOrder);
  stream.transform().set_local_scale({s, 1, 1});
  stream.entity().set_active(false);
  // The look draws the stream from where the lip is shown to the target's surface.
  stream.set_enabled(false);
  holder.waterLine = engine::make_ref(stream);

  holder.Audio1 = engine::make_ref(root.add<engine::AudioSource>());
  holder.TransferClip = clip_of("pour");
  holder.Clip1 = clip_of("lift");
  holder.Clip2 = clip_of("put_down");
  holder.WaterPrefab = liquid_template();
  holder._mValue = BoardLook::kCapacity;
  holder.NearOffset = BoardLook::kNearOffset;
}

void build_full_effect(engine::Entity& root) {
  auto& burst = root.add<SparkleBurst>();
  const auto front = [&](std::string name, std::string_view art) {
    auto& r = picture(root, std::move(name), art, 0);
    r.set_sorting_layer("Front");
    return engine::make_ref(r);
  };
  burst.glow = front("Glow", "glow");
  burst.ring = front("Ring", "ring");
  // A fixed pattern rather than random numbers, so that the burst never disturbs a game's
  // random sequence and looks the same every time.
  constexpr int kSparks = 9;
  for (int k = 0; k < kSparks; ++k) {
    const float a = (90.0f + 360.0f * k / kSparks) * std::numbers::pi_v<float> / 180.0f;
    SparkleBurst::Spark spark;
    spark.renderer = front("Sparkle", "sparkle");
    spark.direction = {std::cos(a), std::sin(a)};
    spark.reach = 1.1f + 0.45f * static_cast<float>((k * 5) % 3);
    spark.size = 0.9f + 0.35f * static_cast<float>((k * 7) % 3);
    spark.turn = (k % 2 ? 1.0f : -1.0f) * 120.0f;
    spark.delay = 0.04f * static_cast<float>(k % 4);
    burst.sparks.push_back(spark);
  }
  burst.tint = engine::Color(1.0f, 0.96f, 0.82f, 1.0f);
  burst.duration = 1.0f;
  burst.size = BoardLook::kBottleScale;
}

}  // namespace

engine::Template bottle_template() { return {"Holder", build_bottle}; }

engine::Template liquid_template() { return {"Liquid", build_liquid}; }

engine::Template full_effect_template() { return {"FullEffect", build_full_effect}; }

}  // namespace content
