#pragma once

namespace crownlane {

class Image;
struct Picture;

/// Stretches the picture over the whole image. Broken SVG is logged as an error.
void RasteriseSvg(const Picture& picture, Image& image);

}  // namespace crownlane
