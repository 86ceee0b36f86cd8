/*
 * Does nothing when no controller is live, so a scene without one still starts normally.
 */
#include "Scenes/ads.h"

#include "advertising/Ads_Manager.h"

void ads::on_start() {
  if (const auto manager = Ads_Manager::instance()) manager->ShowInterstitialAds();
}
