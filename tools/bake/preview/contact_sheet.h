#pragma once

#include <string>
#include <vector>

#include "pictures/studio.h"

namespace bake {

/// Labelled frames of drawings, flowed into rows and pages, with their origins, boxes and hit boxes.
class ContactSheet {
 public:
  /// Shrinks the frame to fit `largest` pixels each way. The drawing must outlive the sheet.
  void add(const Drawing& drawing, size_t frame, double largest, std::vector<std::string> label);
  void end_row();
  /// Writes out.png, out-2.png and so on, and returns their names.
  std::vector<fs::path> save(const fs::path& file) const;

 private:
  struct Cell {
    const Drawing* drawing;
    size_t frame;
    std::vector<std::string> label;
    Box view;
    double scale, width, height;
  };
  struct Row {
    std::vector<Cell> cells;
    double width = 0, height = 0;
  };

  static void paint(cairo_t* painter, const Cell& cell);

  std::vector<Row> rows_{1};
};

}  // namespace bake
