/*
 * Builds geometric weights, sums them and finds where a random amount runs out among them.
 */
#include "newscrepts/Linq_Extensions.h"

namespace linq_detail {

std::vector<float> reduce_weights(std::size_t n, float factor) {
  std::vector<float> weights{1.0f};
  for (std::size_t i = 1; i < n; ++i) weights.push_back(weights.back() * factor);
  return weights;
}

float total_weight(std::span<const float> weights) {
  double sum = 0;
  for (float w : weights) sum += w;
  return static_cast<float>(sum);
}

std::optional<std::size_t> weighted_index(std::span<const float> weights, float r) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 1, 0.5, 0.25 and r 1.2, r falls to 0.2, then to -0.3, so index 1 is returned.
    r -= weights[i];
    if (r <= 0) return i;
  }
  return std::nullopt;
}

}  // namespace linq_detail
