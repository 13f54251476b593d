#pragma once

#include <string>

#include "platform/scene/routine.h"

// Pictures for an image that is bound again and again, as in a recycled row. The newest call for
// an image wins, whenever the earlier loads end.
namespace meridian {

class Image;
class PackageDataRequest;
class Sprite;

/// Shows `sprite`, or hides the image when it is empty.
void SetPicture(Ref<Image> image, const Sprite& sprite);

/// Hides the image until the picture at `path` of a loaded package has been read; it stays hidden
/// when there is none. Asking again for the picture that shows, or is on its way, changes nothing.
void LoadPicture(Ref<Image> image, const PackageDataRequest& package, std::string path);

/// For a load of another kind: the answer stays alive until the image is given a newer picture.
Owner ClaimPicture(Ref<Image> image);

}  // namespace meridian
