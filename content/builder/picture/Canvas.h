// Pixels: SVG documents and built pictures are put on it, and it is saved as PNG.
#pragma once

#include <string>
#include <vector>

// The drawing library's own names, declared here so that its header stays out of this one.
struct _cairo;          // NOLINT(bugprone-reserved-identifier)
struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace builder {

struct Rectangle {
    int x = 0, y = 0, width = 0, height = 0;  // from the top left
};

// Gives the rectangles their places in rows of at most `width`, `gap` apart, and returns the area that they cover.
Rectangle arrangeInRows(std::vector<Rectangle>& rectangles, int width, int gap);

class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    void drawSvg(const std::string& svg, Rectangle area);
    void drawPng(const std::string& file, Rectangle area);
    // Rounds every channel to 32 levels. Nobody sees it in moving frames, and they pack much smaller.
    void coarsen();
    std::string png() const;

    static Rectangle measurePng(const std::string& file);

private:
    _cairo_surface* surface_;
    _cairo* cairo_;
};

}  // namespace builder
