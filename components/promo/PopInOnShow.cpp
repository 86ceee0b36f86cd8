/*
 * Looks up the hash of the state name once, then plays that state on each enable if there is an
 * animator.
 */
#include "components/promo/PopInOnShow.h"

#include "platform/Animator.h"
#include "platform/Entity.h"

namespace components {

void PopInOnShow::on_enable() {
  static const int kShow = engine::Animator::name_hash("Show");
  if (const engine::Ref<engine::Animator> animator = entity().get<engine::Animator>())
    animator->play(kShow);
}

}  // namespace components
