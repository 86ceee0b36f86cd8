#pragma once
#include <functional>

#include "platform/Script.h"

// Adds the play-script commands that steer the simulated ad network and check what it shows:
//   ads fill|latency|showfail VALUE   ads fail N      (the next N loads fail)
//   ad-close                          ad-wait-reward  (plays until the reward is earned)
//   expect-ad NONE|interstitial|rewarded|app-open     expect-banner shown|hidden
// `step_frames` plays that many frames of the game.
void define_ad_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames);
