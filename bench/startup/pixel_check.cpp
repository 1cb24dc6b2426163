/*
 * Fetches a visible window's contents from the X server as an image and compares its pixels with
 * the top-left one. The scan stops at the first difference, so only a flat window costs the full
 * pass. The smart pointer frees the image on each way out.
 */
#include "pixel_check.h"

#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace startup {

namespace {

struct ImageDeleter {
  void operator()(XImage* image) const { image->f.destroy_image(image); }
};

using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

unsigned long PixelAt(XImage* image, int x, int y) {
  if (image->bits_per_pixel == 32) {
    std::uint32_t pixel = 0;
    // Rows start bytes_per_line apart, padding included: with 400 bytes a line, pixel (2, 3) lies
    // at 3 * 400 + 2 * 4 = 1208.
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(y) * image->bytes_per_line + static_cast<std::ptrdiff_t>(x) * 4;
    std::memcpy(&pixel, image->data + offset, sizeof pixel);
    return pixel;
  }
  return image->f.get_pixel(image, x, y);
}

}  // namespace

bool HasMoreThanOneColour(Display* display, Window window) {
  XWindowAttributes attributes;
  // XGetImage fails with a BadMatch error on an unviewable window, so the state is checked first.
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable || attributes.width <= 0 || attributes.height <= 0) {
    return false;
  }
  const ImagePtr image(XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                 static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
  if (!image) {
    return false;
  }
  // The padding byte of a 32-bit pixel is not colour and may hold anything.
  const unsigned long colour_bits = image->red_mask | image->green_mask | image->blue_mask;
  const unsigned long mask = colour_bits != 0 ? colour_bits : ~0UL;
  const unsigned long first = PixelAt(image.get(), 0, 0) & mask;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if ((PixelAt(image.get(), x, y) & mask) != first) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace startup
