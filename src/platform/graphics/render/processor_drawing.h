#pragma once

#include <optional>
#include <span>

#include "platform/graphics/render/batcher.h"
#include "platform/graphics/render/bitmap.h"

namespace meridian {

/// Draws batches as the graphics card's plain drawing does, for a picture wanted before it is
/// ready: each picture's premultiplied texels, filtered as the card filters them, times the
/// vertices' premultiplied colours, blended over what lies below (one, one minus source alpha),
/// within each batch's clip. `into` holds the target's pixels, top row first, premultiplied RGBA
/// (the batches' positions are pixels from its bottom left, y up, as the batcher makes them);
/// `background`, when given, is cleared first (opaque). False, leaving `into` as it was, when some
/// batch needs the card: a material other than the default, a mask, or a picture whose pixels
/// cannot be had without the card.
bool DrawOnProcessor(std::span<const Batcher::Batch> batches, std::optional<Color> background,
                     Bitmap& into);

}  // namespace meridian
