/*
 * Shows the no-video text when the ads manager is absent or reports no rewarded video ready.
 */
#include "components/hud/NoVideoNotice.h"

#include "advertising/Ads_Manager.h"
#include "components/ui/Toast.h"

namespace components {

void say_when_no_video(engine::World& world) {
  const engine::Ref<Ads_Manager> ads = Ads_Manager::instance();
  if (!ads || !ads->RewardedReady()) Toast::Say(world, kNoVideoText);
}

}  // namespace components
