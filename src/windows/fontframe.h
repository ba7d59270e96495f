// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>
#include <QString>

#include <utility>

class LimitedLineEdit;
class Places;

// The printer font: its name, which a click or the keys of a combo box's
// list ask the font picker for, and its size in points.
class FontFrame : public QGroupBox {
    Q_OBJECT

public:
    // `scale` is how much a large desktop font grows the window's fonts.
    FontFrame(const Places &places, double scale, QWidget *parent);

    // Puts a name and a size into the boxes; each runs its handler, as the
    // user's change would.
    void showFont(const QString &name, const QString &size);
    // Takes the boxes' values back into `name` and `size`, leaving each as
    // it is where its box holds nothing to store; false when the size box
    // does not hold a number.
    bool takeFont(QString &name, QString &size) const;

    LimitedLineEdit *nameBox() const { return m_name; }
    LimitedLineEdit *sizeBox() const { return m_size; }

signals:
    // A click in the name box, or Alt+Down or F4 there.
    void pickerWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sizeChanged();
    void nameChanged();

    const double m_scale;
    LimitedLineEdit *m_name = nullptr;
    LimitedLineEdit *m_size = nullptr;
    // What showFont put in the name box, and the name it was given.
    std::pair<QString, QString> m_shownName;
};
