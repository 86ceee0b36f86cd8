#pragma once

namespace engine {

// An easing curve: maps linear progress in [0, 1] to eased progress. 0 maps to 0 and 1 to 1.
using Easing = float (*)(float);

namespace ease {

float linear(float t);
float in_quad(float t);
float out_quad(float t);
float in_out_quad(float t);
// Rises to the end and rebounds from it in shrinking hops; never goes past the end value.
float out_bounce(float t);

}  // namespace ease
}  // namespace engine
