/*
 * Reads a window into an XImage and uses it in two ways: to look for a second colour, and to write
 * the picture as a binary PPM. Both go through ReadWindow and PixelAt; when there is no image, the
 * first answers false and the second throws ProbeError. Each call fetches a new image, so the two
 * may see different contents.
 */
#include "window_pixels.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

#include "probe_error.h"

namespace startup {

namespace {

struct ImageDeleter {
  void operator()(XImage* image) const { image->f.destroy_image(image); }
};

using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

// The window as the screen shows it, or null when it is not viewable.
ImagePtr ReadWindow(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable || attributes.width <= 0 || attributes.height <= 0) {
    return nullptr;
  }
  return ImagePtr(XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
}

unsigned long PixelAt(XImage* image, int x, int y) {
  // memcpy reads the four bytes without an alignment or aliasing assumption; other pixel sizes go
  // through Xlib's per-pixel function.
  if (image->bits_per_pixel == 32) {
    std::uint32_t pixel = 0;
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(y) * image->bytes_per_line + static_cast<std::ptrdiff_t>(x) * 4;
    std::memcpy(&pixel, image->data + offset, sizeof pixel);
    return pixel;
  }
  return image->f.get_pixel(image, x, y);
}

// One 8-bit channel of a true-colour pixel.
char Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would make the shift as wide as the type and the divisor zero.
  if (mask == 0) {
    return 0;
  }
  // Scales the channel to 0..255: with mask 0xF800 and pixel 0x8000 the shift is 11, value is 16
  // and top is 31, which gives 16 * 255 / 31 = 131.
  const auto value = (pixel & mask) >> std::countr_zero(mask);
  const auto top = mask >> std::countr_zero(mask);
  return static_cast<char>(value * 255 / top);
}

}  // namespace

bool HasMoreThanOneColour(Display* display, Window window) {
  const ImagePtr image = ReadWindow(display, window);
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

void WriteSnapshot(Display* display, Window window, const std::string& path) {
  const ImagePtr image = ReadWindow(display, window);
  if (!image) {
    throw ProbeError("cannot read the window back for " + path);
  }
  std::ofstream out(path, std::ios::binary);
  // 255 is the maximum channel value; the raw RGB bytes follow the newline, rows from the top with
  // no padding.
  out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = PixelAt(image.get(), x, y);
      const char rgb[] = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                          Channel(pixel, image->blue_mask)};
      out.write(rgb, sizeof rgb);
    }
  }
  // Stream errors stick, so a failed open or earlier write still shows here.
  if (!out) {
    throw ProbeError("cannot write " + path);
  }
}

}  // namespace startup
