#include "engine/system/ImageCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace forecourt {
namespace {

constexpr int channels = sizeof(Pixel);
constexpr int alphaChannel = 3;
constexpr int longestSide = 8192;
constexpr std::string_view pngSignature = "\x89PNG", jpegSignature = "\xFF\xD8";

void AppendTo(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

std::string EncodePng(const Image& image) {
    std::string bytes;
    if (!image.pixels.empty())
        stbi_write_png_to_func(AppendTo, &bytes, image.width, image.height, channels, image.pixels.data(), 0);
    return bytes;
}

std::string EncodeJpeg(const Image& image, int quality) {
    std::string bytes;
    if (!image.pixels.empty())
        stbi_write_jpg_to_func(AppendTo, &bytes, image.width, image.height, channels, image.pixels.data(), quality);
    return bytes;
}

Result<Image> DecodeImage(std::string_view bytes) {
    if (!bytes.starts_with(pngSignature) && !bytes.starts_with(jpegSignature)) return Failure{"not a PNG or a JPEG"};
    if (!std::in_range<int>(bytes.size())) return Failure{"the picture's file is too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    int width = 0, height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return Failure{"the picture's header is broken"};
    if (std::max(width, height) > longestSide) return Failure{fmt::format("{} x {} is too large", width, height)};

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, channels), stbi_image_free);
    if (!decoded) return Failure{"the picture is broken"};
    Image image(width, height);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * channels);
    return image;
}

Image Cropped(const Image& image, int x, int y, int width, int height) {
    const int left = std::clamp(x, 0, image.width), right = std::clamp(x + width, left, image.width);
    const int top = std::clamp(y, 0, image.height), bottom = std::clamp(y + height, top, image.height);
    Image part(right - left, bottom - top);
    for (int row = 0; row < part.height; ++row)
        for (int column = 0; column < part.width; ++column) part.At(column, row) = image.At(left + column, top + row);
    return part;
}

Image Resized(const Image& image, int width, int height) {
    Image resized(std::max(width, 0), std::max(height, 0));
    if (!image.pixels.empty() && !resized.pixels.empty())
        stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(image.pixels.data()), image.width, image.height,
                                0, reinterpret_cast<unsigned char*>(resized.pixels.data()), width, height, 0, channels,
                                alphaChannel, 0);
    return resized;
}

}  // namespace forecourt
