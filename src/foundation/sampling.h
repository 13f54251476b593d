#pragma once

#include <algorithm>
#include <vector>

#include "foundation/option.h"
#include "platform/scene/engine.h"

// Random draws, from the engine's generator so that a seeded run repeats.
namespace meridian {

template <typename T>
Option<T> Sample(const std::vector<T>& elements) {
  if (elements.empty()) return {};
  return elements[Random::Range(0, static_cast<int>(elements.size()))];
}

/// Distinct elements in random order; all of them when there are fewer than `numSamples`.
template <typename T>
std::vector<T> Sample(std::vector<T> elements, int numSamples) {
  std::shuffle(elements.begin(), elements.end(), Random::Generator());
  const int kept = std::clamp(numSamples, 0, static_cast<int>(elements.size()));
  elements.erase(elements.begin() + kept, elements.end());
  return elements;
}

struct Range {
  float Min = 0;
  float Max = 0;

  float Sample() const { return Random::Range(Min, Max); }

  /// `Min`, `Min + 1`, and so on, as far as `Max`.
  std::vector<float> Steps() const {
    std::vector<float> steps;
    for (int i = 0; Min + static_cast<float>(i) <= Max; ++i) steps.push_back(Min + i);
    return steps;
  }
};

}  // namespace meridian
