// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "previewlabel.h"

#include <QPainter>
#include <QStyle>

namespace {

// Makes every character that follows it count as left to right, so that no
// run is turned around; Qt's own flag only sets the paragraph's direction.
constexpr QChar kLeftToRightOverride(0x202D);

} // namespace

PreviewLabel::PreviewLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText); // a separator such as "<" shows as itself
}

void PreviewLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter
                              | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), kLeftToRightOverride + text(), foregroundRole());
}
