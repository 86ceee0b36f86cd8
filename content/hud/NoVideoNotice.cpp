/*
 * Shows a toast when the ads manager is missing or has no rewarded video ready.
 */
#include "content/hud/NoVideoNotice.h"

#include "advertising/Ads_Manager.h"
#include "content/ui/Toast.h"

namespace content {

void say_when_no_video(engine::World& world) {
  const engine::Ref<Ads_Manager> ads = Ads_Manager::instance();
  if (!ads || !ads->RewardedReady()) Toast::Say(world, kNoVideoText);
}

}  // namespace content
