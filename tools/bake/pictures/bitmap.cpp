/*
 * Measures, crops and saves bitmaps, and lets cairo draw on them. Cairo gets the bitmap's own
 * memory instead of a copy, which ties the life of a surface or painter to that of the pixels.
 */
#include "pictures/bitmap.h"

#include <algorithm>

#include "base/error.h"

namespace bake {

// Closes in from both sides. Ink in columns 1 and 3 gives {1, 4}, and a blank row gives {width,
// width}.
std::pair<int, int> Bitmap::ink_in_row(int y) const {
  int first = 0, end = width;
  while (first < end && at(first, y) >> 24 == 0) ++first;
  while (first < end && at(end - 1, y) >> 24 == 0) --end;
  return {first, end};
}

PixelRect Bitmap::ink() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const auto [first, end] = ink_in_row(y);
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // A row with ink ends at column 1 or later, so 0 means that no row had any.
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// The rectangle must lie within the bitmap; nothing here checks it.
Bitmap Bitmap::cropped(const PixelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
  return part;
}

void Bitmap::save_png(const fs::path& file) const {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(surface_of(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw Error("cannot write {}", file.string());
}

void Bitmap::save_bmp(const fs::path& file) const {
  constexpr int header_size = 14 + 40;
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and get 16.
  const int row_size = (width * 3 + 3) / 4 * 4;
  std::string bytes(header_size + static_cast<size_t>(row_size) * static_cast<size_t>(height), '\0');
  const auto put = [&](size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i) & 255);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<uint32_t>(bytes.size()), 4);
  put(10, header_size, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);  // a positive height: the bottom row comes first
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Premultiplied, so white shows through by what the pixel leaves uncovered.
      const uint32_t pixel = at(x, y), uncovered = 255 - (pixel >> 24);
      // A premultiplied channel is at most alpha, so no sum passes 255 and carries into its
      // neighbour. Half-covered black, 0x80000000, becomes 0x7f7f7f.
      put(header_size + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(row_size) +
              static_cast<size_t>(x) * 3,
          (pixel & 0xffffff) + uncovered * 0x010101, 3);
    }
  write_file(file, bytes);
}

// The pixels must outlive the surface and must not be reallocated while it is in use.
Surface surface_of(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
  return {
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy};
}

// The temporary surface is released at once, but the painter holds its own reference to it.
Painter paint_on(Bitmap& bitmap) { return {cairo_create(surface_of(bitmap).get()), cairo_destroy}; }

}  // namespace bake
