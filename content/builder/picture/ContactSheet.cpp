/*
 * Draws scaled-down pictures in rows with a caption under each and returns the sheet as PNG bytes.
 * All files are measured first, because the layout needs their sizes; then the background and
 * captions are drawn as one SVG, and the pictures go on top. Files, pictures, cells and captions
 * share one index, so they must stay in the same order.
 */
#include "content/builder/picture/ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include "content/builder/picture/Canvas.h"
#include "content/builder/source/Text.h"

namespace builder {

std::string contactSheet(const std::vector<std::string>& files, double scale) {
    constexpr int kWidth = 1800, kGap = 6, kCaptionHeight = 15, kLetterWidth = 6;
    std::vector<Rectangle> pictures, cells;
    std::vector<std::string> captions;
    for (const std::string& file : files) {
        const Rectangle size = Canvas::measurePng(file);
        // A picture too wide for the sheet is shrunk further than asked: 3600 wide at scale 1 gets
        // the factor 0.5.
        const double factor = std::min(scale, double(kWidth) / size.width);
        const int width = std::max(1, int(size.width * factor)), height = std::max(1, int(size.height * factor));
        captions.push_back(std::filesystem::path(file).stem());
        pictures.push_back({0, 0, width, height});
        // The caption can be wider than its picture: "sword" under a 10 pixel icon makes a cell 30
        // wide.
        cells.push_back({0, 0, std::max(width, kLetterWidth * int(captions.back().size())), height + kCaptionHeight});
    }
    const Rectangle whole = arrangeInRows(cells, kWidth, kGap);

    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Liberation Sans" font-size="11">)"
                      R"(<rect width="100%" height="100%" fill="#39364a"/>)";
    for (size_t i = 0; i < files.size(); ++i) {
        svg += fmt::format(R"(<text x="{}" y="{}" fill="#fff">{}</text>)", cells[i].x, cells[i].y + cells[i].height - 3,
                           captions[i]);
    }
    Canvas canvas(whole.width, whole.height);
    canvas.drawSvg(svg + "</svg>", whole);
    for (size_t i = 0; i < files.size(); ++i) {
        canvas.drawPng(files[i], {cells[i].x, cells[i].y, pictures[i].width, pictures[i].height});
    }
    return canvas.png();
}

}  // namespace builder
