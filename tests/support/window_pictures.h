#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/render/bitmap.h"

namespace meridian {

/// A PNG of an opaque square of noise, `side` pixels wide: slow to decode for its size, and quick
/// to upload.
std::string MakeNoisePicture(int side);
/// The whole back buffer of the window whose context is current, top row first, opaque.
Bitmap ReadBackBuffer(PixelSize size);
/// Fills the whole back buffer with a colour that the game does not draw, for a frame that must
/// draw every pixel of it.
void SpoilBackBuffer();
/// Covers the window with another and takes that away, which leaves its own colour where it was:
/// the X server keeps no picture of what it covered.
void CoverAndUncoverWindow();
/// What the X server shows of the window of SDL's number `id`, or without it of the window whose
/// context is current, top row first, opaque. Empty when the window is not the X server's, or its
/// pixels are not of 8 bits a channel.
Bitmap ReadShownWindow(std::optional<uint32_t> id = std::nullopt);
/// A true-colour visual of the X server's with `depth` bits, if it has one.
std::optional<unsigned long> FindVisualOfDepth(int depth);
/// Whether every pixel that the X server shows of the window of SDL's number `id` is opaque: of a
/// window whose pixels have bits for opacity, those bits are all set.
bool IsShownOpaque(uint32_t id);

}  // namespace meridian
