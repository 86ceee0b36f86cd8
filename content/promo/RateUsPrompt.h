#pragma once
#include "newscrepts/rateusPanel.h"
#include "platform/Entity.h"

namespace content {

// The rate-us prompt over the whole of `canvas`: "RateUs" carries the rateusPanel and stays
// active; under it the hidden prompt "RateUsPanel" (dim layer "RateUsBackdrop", card
// "RateUsCard" with "RateUsTitle", the stars "RateUsStar1" to "RateUsStar5", "RateUsMessage")
// and its buttons "LaterButton" and "RateButton". Build it after the rest of the canvas so
// that it shows above every panel.
rateusPanel& build_rate_us_prompt(engine::Entity& canvas);

}  // namespace content
