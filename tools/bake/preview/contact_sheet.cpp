/*
 * Flows labelled frames into rows as they are added, and paints them onto pages when saved. add
 * measures a cell and puts it into the last row, ending that row first if the page would get too
 * wide; save then stacks rows into pages by height and has paint draw each cell. rows_ starts with
 * one row and never becomes empty, so its back can be used at any time. Cells point at their
 * drawings, which must stay in place until save is done.
 */
#include "preview/contact_sheet.h"

#include <cmath>

#include "base/error.h"

namespace bake {
namespace {

constexpr double page_side = 1900;
constexpr double cell_gap = 12;
constexpr double line_height = 17;
constexpr double letter_width = 8.5;

void paint_layer(cairo_t* painter, const Drawing::Layer& layer) {
  const Affine t = layer.transform * layer.sprite->placement();
  // Cairo refuses a matrix that cannot be inverted and then ignores all further drawing with that
  // painter. A part squashed to nothing has nothing to show anyway.
  if (std::abs(t.determinant()) < 1e-9) return;
  const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.e, t.f};
  cairo_save(painter);
  cairo_transform(painter, &matrix);
  cairo_set_source_surface(painter, surface_of(layer.sprite->bitmap).get(), 0, 0);
  cairo_paint_with_alpha(painter, layer.opacity);
  cairo_restore(painter);
}

void outline(cairo_t* painter, const Box& box) {
  cairo_rectangle(painter, box.left, box.top, box.width(), box.height());
  cairo_stroke(painter);
}

/// The box in blue, the hit box in green and the origin as a red cross.
void paint_marks(cairo_t* painter, const Drawing& drawing, double pixel) {
  // `pixel` is the size of one page pixel in design units. At a scale of 0.5 it is 2, which keeps
  // the lines one pixel wide and the cross the same size in each cell.
  cairo_set_line_width(painter, pixel);
  cairo_set_source_rgba(painter, 0.2, 0.3, 0.8, 0.35);
  outline(painter, drawing.box);
  cairo_set_source_rgba(painter, 0, 0.6, 0.1, 0.9);
  if (drawing.hit != drawing.box) outline(painter, drawing.hit);
  const double arm = 6 * pixel;
  cairo_set_source_rgb(painter, 0.9, 0, 0);
  outline(painter, {-arm, 0, arm, 0});
  outline(painter, {0, -arm, 0, arm});
}

fs::path page_name(const fs::path& file, size_t number) {
  if (number == 1) return file;
  return file.parent_path() / fmt::format("{}-{}{}", file.stem().string(), number, file.extension().string());
}

}  // namespace

void ContactSheet::add(const Drawing& drawing, size_t frame, double largest, std::vector<std::string> label) {
  Box view = drawing.box;
  view.add(drawing.ink);
  view.add(drawing.hit);
  // An origin far from its picture is left out of sight, or the picture would be tiny.
  Box with_origin = view;
  with_origin.add(Point{});
  // A view 100 wide and high that starts 50 to the right of the origin grows to 150x100, which is
  // under three times its area, so the origin is shown. Starting at 200 it would grow to 300x100,
  // and the origin is left out.
  if (with_origin.width() * with_origin.height() < 3 * view.width() * view.height()) view = with_origin;

  // Small pictures are not enlarged. With a `largest` of 610, a view 1220 wide gets a scale of
  // 0.5.
  const double scale = std::min(1.0, largest / std::max(view.width(), view.height()));
  double width = view.width() * scale;
  for (const std::string& line : label) width = std::max(width, letter_width * static_cast<double>(line.size()));
  const double height = view.height() * scale + line_height * static_cast<double>(label.size()) + 4;

  // A row's width already has a gap after each cell, so the two gaps are the one after this cell
  // and the page's left margin. A cell too wide for any page still gets a row, since end_row
  // leaves an empty row as it is.
  if (rows_.back().width + width + 2 * cell_gap > page_side) end_row();
  Row& row = rows_.back();
  // Whole sizes make the next cell start on a whole pixel.
  row.cells.push_back({&drawing, frame, std::move(label), view, scale, std::ceil(width), std::ceil(height)});
  row.width += row.cells.back().width + cell_gap;
  row.height = std::max(row.height, row.cells.back().height + cell_gap);
}

// Only the last row can ever be empty, which save takes as the end. Calling this twice adds
// nothing.
void ContactSheet::end_row() {
  if (!rows_.back().cells.empty()) rows_.emplace_back();
}

void ContactSheet::paint(cairo_t* painter, const Cell& cell) {
  cairo_save(painter);
  cairo_set_source_rgb(painter, 0.15, 0.1, 0.25);
  for (const std::string& line : cell.label) {
    cairo_translate(painter, 0, line_height);
    cairo_move_to(painter, 0, -4);
    cairo_show_text(painter, line.c_str());
  }
  cairo_new_path(painter);
  cairo_translate(painter, 0, 4);
  cairo_scale(painter, cell.scale, cell.scale);
  // Moving by whole units keeps whole coordinates on whole pixels at full scale: a left edge of
  // -12.4 moves by 13.
  cairo_translate(painter, -std::floor(cell.view.left), -std::floor(cell.view.top));
  for (const Drawing::Layer& layer : cell.drawing->frames[cell.frame]) paint_layer(painter, layer);
  paint_marks(painter, *cell.drawing, 1 / cell.scale);
  cairo_restore(painter);
}

std::vector<fs::path> ContactSheet::save(const fs::path& file) const {
  std::vector<fs::path> pages;
  for (auto row = rows_.begin(); row != rows_.end() && !row->cells.empty();) {
    auto end = row;
    double width = 0, height = 0;
    // The first row is taken whatever its height, or a row taller than the page would stop the
    // outer loop from getting anywhere.
    for (; end != rows_.end() && (end == row || height + end->height + cell_gap <= page_side); ++end) {
      width = std::max(width, end->width);
      height += end->height;
    }

    Bitmap page(static_cast<int>(width + cell_gap), static_cast<int>(height + cell_gap));
    const Painter painter = paint_on(page);
    cairo_set_source_rgb(painter.get(), 0.82, 0.85, 0.87);
    cairo_paint(painter.get());
    cairo_select_font_face(painter.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), 13.5);
    // Painting moves `row` up to `end`, which is where the next page begins.
    for (double y = cell_gap; row != end; y += row->height, ++row)
      for (double x = cell_gap; const Cell& cell : row->cells) {
        cairo_identity_matrix(painter.get());
        cairo_translate(painter.get(), x, y);
        paint(painter.get(), cell);
        x += cell.width + cell_gap;
      }
    pages.push_back(page_name(file, pages.size() + 1));
    page.save_png(pages.back());
  }
  return pages;
}

}  // namespace bake
