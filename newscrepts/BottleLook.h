#pragma once
#include <vector>

#include "newscrepts/FlightPath.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/FilledShape.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vec2.h"

class Bottle_Holder;

// How a bottle is shown, apart from where the rules of play put it: its liquid with level
// surfaces whatever the tilt, the stream of a pour, a glow while it is lifted, a higher lift,
// flights that go round the other bottles, a pouring point kept in view, the shake of a
// refused pour and the wobble of liquid landing. Only `look` and the shapes move; the
// bottle's own transform, its tap area and its lips stay exactly where the pour puts them.
class BottleLook : public engine::Component {
 public:
  // Settings of the bottle template.
  // The frame everything drawn of the bottle hangs in: a child of the bottle, moved only
  // by the look.
  engine::Ref<engine::Entity> look;
  // The pictures under `look` (glass, shine, glow), for their drawing layer.
  std::vector<engine::Ref<engine::SpriteRenderer>> pictures;
  engine::Ref<engine::FilledShape> liquid;
  engine::Ref<engine::FilledShape> stream;
  // The colour marks over the liquid, drawn only while the player asks for them.
  engine::Ref<engine::FilledShape> symbols;
  engine::Ref<engine::SpriteRenderer> glow;
  // Pictures whose texture shades the liquid and the stream across their width.
  engine::Sprite bandSprite;
  engine::Sprite streamSprite;
  // One cell per colour id, white for tinting.
  engine::Sprite symbolSprite;
  // The inside of the glass, in the bottle's own units.
  float cavityWidth = 0.75f;
  float cavityHeight = 3.1875f;
  float cornerRadius = 0.25f;
  float streamWidth = 0.15f;
  // How high above its place a lifted bottle is shown, in world units.
  float liftRise = 1.2f;
  // The room kept between a flying bottle and the others, and inside the view's edges.
  float clearance = 0.15f;

  // A short shake, for a pour the rules refused.
  void Shake();
  // Liquid is landing on this bottle's surface now; the surface wobbles a little after.
  void Splash();
  // Lays the look out for the frame about to be drawn, the colour marks with it or not.
  void Refresh(bool withSymbols);
  // Where the look stands from the bottle, in world units.
  engine::Vec2 Offset() const { return offset_; }
  // The flight shown for the move under way, empty between flights.
  const FlightPath& Flight() const { return flight_; }

 protected:
  void on_start() override;

 private:
  enum class Phase { Rest, Approach, Pouring, Return };

  engine::Vec2 FlightOffset(const Bottle_Holder& holder, Phase phase);
  engine::Vec2 LiftOffset(const Bottle_Holder& holder) const;
  // How far the pouring point is shown moved: down to clear the bottles above it and to
  // stay in view, sideways only as far as the lip still pours into the mouth.
  engine::Vec2 PourShift(const Bottle_Holder& holder) const;
  FlightPath::Body Body(const Bottle_Holder& holder) const;
  // How far above `point` the bottle reaches while it tilts there to pour into `mouth`.
  float TiltReach(const Bottle_Holder& holder, engine::Vec2 point, engine::Vec2 mouth) const;
  std::vector<engine::Bounds> Obstacles(const Bottle_Holder& holder) const;
  void PlaceLook(engine::Vec2 offset);
  void UpdateLayers(const Bottle_Holder& holder);
  void UpdateGlow(const Bottle_Holder& holder);
  void UpdateLiquid(const Bottle_Holder& holder);
  void UpdateStream(const Bottle_Holder& holder);
  void UpdateSymbols(const Bottle_Holder& holder, bool shown);
  // The world height of the liquid's top at the middle of the glass, or of its bottom.
  float SurfaceHeight(const Bottle_Holder& holder) const;

  std::vector<engine::Vec2> cavity_;
  Phase phase_ = Phase::Rest;
  FlightPath flight_;
  engine::Vec2 offset_;
  engine::Vec2 shift_;
  double shakeStart_ = -1e9;
  double splashStart_ = -1e9;
  double lastSplash_ = -1e9;
  double lastRefresh_ = 0;
  float glowAlpha_ = 0;
};
