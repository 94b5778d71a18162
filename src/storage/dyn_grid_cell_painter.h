#pragma once

#include <QString>

#include <array>
#include <vector>

// Widths in pixels of the sub-columns of the first 10 columns, 50 each: index = column * 50 + sub.
using colinf = std::array<qint32, 500>;

// The sub-column separator inside a cell: several values shown side by side.
constexpr char16_t kSubColumnSeparator = u'\u00BF';

struct TdynGridCellArea {
    int left = 0;
    int top = 0;
    int height = 0;
    int textheight = 0;  // of the view's font
    bool fontbold = false;
};

struct TdynGridTextSegment {
    QString text;
    int x = 0;
    int y = 0;
    int clipwidth = -1;  // -1: clipped by the cell only
    bool bold = false;

    bool operator==(const TdynGridTextSegment&) const = default;
};

// Everything the painting of one cell depends on.
struct TdynGridCellPaint {
    QString cell;
    int c = 0;
    int r = 0;
    int visiblecols = 0;  // colcount minus the hidden trailing columns
    int rowcount = 0;
    int highlightrow = -1;
    bool submode = false;
    QString subseparator;
    const colinf* subinf = nullptr;
    TdynGridCellArea area;
};

// The texts to draw for one cell; nothing for hidden, out-of-range or empty cells.
std::vector<TdynGridTextSegment> paintdyngridcell(const TdynGridCellPaint& paint);
