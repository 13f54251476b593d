#pragma once

#include <string>

// Where the packages keep the pictures that many screens show. docs/content.md lists the rest.
namespace meridian {

/// A character's face, in `PackageTextureChara`.
inline std::string GetFacePath(const std::string& charaCode) {
  return "/" + charaCode + "/thumbnail/common.png";
}

/// The small picture of an item, a card, an avatar item or a still, in the package of its kind.
inline std::string GetThumbnailPath(const std::string& code) {
  return "/thumbnail/" + code + ".png";
}

}  // namespace meridian
