// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <span>
#include <string_view>

class QWidget;

// Where a control stands, in twips from the top-left corner of the frame
// that holds it (of the client area for those in no frame).
struct Place {
    std::string_view name;
    int left, top, width, height;
};

// A window's table of places at the DPI it is laid out in, for the window
// and the frames it is built from.
class Places {
public:
    Places(std::span<const Place> rows, double dpi) : m_rows(rows), m_dpi(dpi) {}

    // Names a control and puts it where the table says. Members of a
    // repeated frame share one row, looked up by its name.
    template <typename Widget>
    Widget *put(Widget *widget, const QString &name, std::string_view row = {}) const
    {
        putWidget(*widget, name, row);
        return widget;
    }

private:
    void putWidget(QWidget &widget, const QString &name, std::string_view row) const;

    std::span<const Place> m_rows;
    double m_dpi;
};

// The name of a member of a group of controls: "group(index)".
QString Indexed(const char *group, int index);

// Desktop typefaces run wider than the one the table was measured with: a
// check box or option button whose caption would be clipped may use the
// free width of its frame.
void WidenToCaption(QWidget &button);
