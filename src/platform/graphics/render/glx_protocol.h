#pragma once

#include <string_view>

// What the window and the driver's loading say to the X server's GLX, without its headers.
namespace meridian::glx {

// Names of the protocol's attributes, and their values.
constexpr int kVisualId = 0x800B;
constexpr int kDrawableType = 0x8010;
constexpr int kWindowBit = 0x1;
constexpr int kPbufferBit = 0x4;
constexpr int kRenderType = 0x8011;
constexpr int kRgbaBit = 0x1;
constexpr int kDoubleBuffer = 5;
constexpr int kRedSize = 8;
constexpr int kGreenSize = 9;
constexpr int kBlueSize = 10;
constexpr int kDepthSize = 12;
constexpr int kStencilSize = 13;
constexpr int kAccumRedSize = 14;
constexpr int kPbufferHeight = 0x8040;
constexpr int kPbufferWidth = 0x8041;
constexpr int kSamples = 100001;
constexpr int kMajorVersion = 0x2091;
constexpr int kMinorVersion = 0x2092;
constexpr int kProfileMask = 0x9126;
constexpr int kEsProfileBit = 0x4;

/// Whether the server's list of extensions, their names apart by spaces, holds `name`.
bool HasExtension(std::string_view extensions, std::string_view name);

}  // namespace meridian::glx
