/*
 * Maps a monochrome style to its pair of colours, usable at compile time; anything but `Grayscale`
 * gets the sepia pair.
 */
#pragma once

#include "platform/scene/math.h"

namespace meridian::story {

enum class MonochromeColorType { Sepia, Grayscale };

struct MonochromeColorSet {
  Color BackColor;
  Color ShadeColor;
};

constexpr MonochromeColorSet ToColorSet(MonochromeColorType type) {
  if (type == MonochromeColorType::Grayscale) return {Color::Black(), Color::White()};
  return {Color::FromBytes(107, 74, 43), Color::FromBytes(216, 186, 155)};
}

}  // namespace meridian::story
