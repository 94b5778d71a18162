/*
 * Works out, without drawing anything, the text segments for one cell of the view. Hidden,
 * out-of-range and empty cells give nothing. In sub-column mode, the cell is split at ¿ and the
 * parts are placed left to right by the width table. Otherwise, one segment is made with the
 * separator replaced by the display separator.
 */
#include "storage/dyn_grid_cell_painter.h"

#include <QStringList>

#include <cmath>

namespace {
constexpr int kColumnsWithSubWidths = 10;
constexpr int kSubColumns = 50;
constexpr int kDefaultSubWidth = 45;
constexpr int kSubColumnGap = 5;
constexpr int kTextIndent = 2;

// Widths exist only for columns 0 to 9; every other column gets 45 pixels per part.
int subColumnWidth(const colinf& widths, int c, int k)
{
    if (c >= 0 && c < kColumnsWithSubWidths && k < kSubColumns)
        return widths[static_cast<std::size_t>(c * kSubColumns + k)];
    return kDefaultSubWidth;
}
}  // namespace

std::vector<TdynGridTextSegment> paintdyngridcell(const TdynGridCellPaint& paint)
{
    if (paint.c < 0 || paint.c > paint.visiblecols - 1 || paint.r < 0 || paint.r >= paint.rowcount
        || paint.cell.isEmpty())
        return {};
    const TdynGridCellArea& area = paint.area;
    int x = area.left + kTextIndent;
    // Vertically centred; halves round to the even neighbour.
    const int y = area.top + static_cast<int>(std::nearbyint(area.height / 2.0 - area.textheight / 2.0));

    std::vector<TdynGridTextSegment> segments;
    if (paint.submode && paint.cell.contains(kSubColumnSeparator)) {
        QStringList parts = paint.cell.split(kSubColumnSeparator);
        if (parts.size() > kSubColumns)
            parts.resize(kSubColumns);
        for (int k = 0; k < parts.size(); ++k) {
            const int width = paint.subinf ? subColumnWidth(*paint.subinf, paint.c, k) : kDefaultSubWidth;
            if (!parts[k].isEmpty())
                segments.push_back({parts[k], x, y, width, area.fontbold});
            // Empty parts draw nothing but still take their width: with default widths, parts
            // start at left + 2, left + 52 and left + 102.
            x += width + kSubColumnGap;
        }
        return segments;
    }
    QString text = paint.cell;
    text.replace(kSubColumnSeparator, paint.subseparator);
    // The highlighted row flips the bold setting only in this plain path; sub-column segments keep
    // the area's font.
    const bool bold = paint.r == paint.highlightrow ? !area.fontbold : area.fontbold;
    segments.push_back({text, x, y, -1, bold});
    return segments;
}
