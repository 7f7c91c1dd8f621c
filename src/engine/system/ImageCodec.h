#pragma once

#include <string>
#include <string_view>

#include "engine/system/Image.h"
#include "engine/system/Result.h"

namespace forecourt {

// Pictures as the bytes of a file. An empty picture gives no bytes.
std::string EncodePng(const Image& image);
/// `quality` is 1 to 100. The alpha is dropped.
std::string EncodeJpeg(const Image& image, int quality = 75);
/// Reads a PNG or a JPEG. Other formats, broken files and pictures too large to be meant well are failures.
Result<Image> DecodeImage(std::string_view bytes);

/// The part of the picture that lies within the rectangle whose top left corner is at `x`, `y`.
Image Cropped(const Image& image, int x, int y, int width, int height);
Image Resized(const Image& image, int width, int height);

}  // namespace forecourt
