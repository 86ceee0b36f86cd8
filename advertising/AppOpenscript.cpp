/*
 * Without a live controller, enabling the object asks for nothing.
 */
#include "advertising/AppOpenscript.h"

#include "advertising/Ads_Manager.h"

void AppOpenscript::on_enable() {
  if (const auto ads = Ads_Manager::instance()) ads->ShowAppOpenAd();
}
