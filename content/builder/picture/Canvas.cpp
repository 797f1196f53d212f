/*
 * Draws SVG and PNG pictures into rectangles of a cairo surface and encodes the result as PNG
 * bytes. arrangeInRows works without a canvas: callers use it first to place the rectangles and to
 * learn how large a canvas must be. Drawing adds to what is already there, so coarsen belongs
 * after the last drawing and before png. Failures of the renderer, the reader or the encoder are
 * reported through fail.
 */
#include "content/builder/picture/Canvas.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <span>

#include "content/builder/source/Text.h"

namespace builder {
namespace {

auto loadPng(const std::string& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state rather than null, so the status has to
    // be asked for. The pointer frees the surface in that case too.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) fail("cannot read {}", file);
    return picture;
}

}  // namespace

// Places the rectangles from left to right in rows and returns the area they cover. Three of
// 100x50 with width 250 and gap 2 land at (0,0), (102,0) and (0,52), because the third would reach
// 304, and they cover 202x102.
Rectangle arrangeInRows(std::vector<Rectangle>& rectangles, int width, int gap) {
    Rectangle covered;
    int x = 0, y = 0;
    for (Rectangle& rectangle : rectangles) {
        // The test for x > 0 lets a rectangle wider than the limit stand alone in a row instead of
        // leaving an empty row before it.
        if (x > 0 && x + rectangle.width > width) {
            x = 0;
            y = covered.height + gap;
        }
        rectangle.x = x;
        rectangle.y = y;
        x += rectangle.width + gap;
        covered.width = std::max(covered.width, x - gap);
        covered.height = std::max(covered.height, y + rectangle.height);
    }
    return covered;
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cairo_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

void Canvas::drawSvg(const std::string& svg, Rectangle area) {
    // A canvas of its own keeps the drawing inside the area, and the renderer's scratch surfaces small.
    Canvas own(area.width, area.height);
    GError* error = nullptr;
    if (RsvgHandle* document =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, double(area.width), double(area.height)};
        rsvg_handle_render_document(document, own.cairo_, &viewport, &error);
        g_object_unref(document);
    }
    // Both parsing and rendering report through this one error, so it is checked after the
    // document is released.
    if (error) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        fail("bad SVG: {}", trim(message));
    }
    cairo_set_source_surface(cairo_, own.surface_, area.x, area.y);
    cairo_paint(cairo_);
}

void Canvas::drawPng(const std::string& file, Rectangle area) {
    const auto picture = loadPng(file);
    cairo_save(cairo_);
    // Moving before scaling keeps the offset in canvas pixels. A 200x100 picture in a 100x50 area
    // is drawn at half size, with its corner exactly at the area's.
    cairo_translate(cairo_, area.x, area.y);
    cairo_scale(cairo_, double(area.width) / cairo_image_surface_get_width(picture.get()),
                double(area.height) / cairo_image_surface_get_height(picture.get()));
    cairo_set_source_surface(cairo_, picture.get(), 0, 0);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
}

void Canvas::coarsen() {
    // cairo must finish pending drawing before its pixels are changed directly, and must be told
    // afterwards that they have changed.
    cairo_surface_flush(surface_);
    const std::span bytes(cairo_image_surface_get_data(surface_),
                          size_t(cairo_image_surface_get_stride(surface_)) * cairo_image_surface_get_height(surface_));
    // Rounds each channel to the nearest of 32 levels and spreads these over 0 to 255 again: 100
    // becomes level 12 and then 98, while 0 and 255 stay. Colours are stored multiplied by alpha,
    // and since a larger value never ends up below a smaller one, no colour exceeds its alpha.
    for (unsigned char& channel : bytes) channel = (channel * 31 + 127) / 255 * 255 / 31;
    cairo_surface_mark_dirty(surface_);
}

std::string Canvas::png() const {
    std::string bytes;
    // cairo hands over the PNG in pieces through a plain function pointer, so the lambda captures
    // nothing and receives the string as `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) fail("cannot make the picture: {}", cairo_status_to_string(status));
    return bytes;
}

Rectangle Canvas::measurePng(const std::string& file) {
    const auto picture = loadPng(file);
    return {0, 0, cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get())};
}

}  // namespace builder
