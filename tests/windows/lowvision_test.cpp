// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The windows for a user who sees little: a large desktop font grows them,
// captions included, and a dark palette keeps the painted labels readable.

#include "windowtesting.h"

#include "settings/optionstext.h"
#include "windows/contrast.h"
#include "windows/setfont.h"
#include "windows/twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

const QStringList kFamilies = {"DejaVu Sans", "Liberation Mono", "Liberation Sans Narrow"};

// Both windows as the program shows them, the picker opened by a click in
// the font-name box, on the fonts above.
struct BothWindows {
    BothWindows()
        : session({kOtherProgramsRecord, "Courier", "12", EncodeOptionsText(PrintSettings{})}),
          picker(*session.window, *session.control<QLineEdit>("PrintFontName"), [] { return kFamilies; })
    {
        picker.show();
        if (!QTest::qWaitForWindowExposed(&picker))
            qWarning("the picker was not exposed");
    }

    QList<QWidget *> windows() { return {session.window.get(), &picker}; }

    WindowSession session;
    SetFont picker;
};

// The desktop's font as its platform theme hands it to the application,
// for as long as the object lives.
class DesktopFont {
public:
    explicit DesktopFont(qreal points) : m_before(QApplication::font())
    {
        QFont font = m_before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(m_before); }

private:
    const QFont m_before;
};

class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette &palette) : m_before(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(m_before); }

private:
    const QPalette m_before;
};

// The width a caption has to fit in: a check or option button draws its
// text beside its indicator, a group box its title within its frame.
int roomFor(QWidget *control)
{
    if (auto *button = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    }
    if (auto *button = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->contentsRect().width();
    return control->width();
}

QString captionOf(QWidget *control)
{
    QString text;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        text = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        text = frame->title();
    else if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    return text.remove(u'&');
}

// Every caption of a window, with the width its text takes in its font and
// the width it has.
QStringList clippedCaptions(QWidget *window)
{
    QStringList clipped;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString caption = captionOf(control);
        if (caption.isEmpty() || !control->isVisible())
            continue;
        const qreal advance = QFontMetricsF(control->font()).horizontalAdvance(caption);
        if (advance > roomFor(control))
            clipped << QStringLiteral("%1 \"%2\": %3 px in %4 px")
                           .arg(control->objectName(), caption)
                           .arg(advance)
                           .arg(roomFor(control));
    }
    return clipped;
}

// Where every control of a window stands, and in which font.
QStringList layoutOf(QWidget *window)
{
    QStringList layout;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *control : controls) {
        const QRect r = control->geometry();
        layout << QStringLiteral("%1 %2,%3 %4x%5 %6 pt")
                      .arg(control->objectName())
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height())
                      .arg(control->font().pointSizeF());
    }
    return layout;
}

QPalette darkPalette()
{
    // As a dark colour scheme has it: light text on dark grounds.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    return palette;
}

// The colours a label is painted in, read from its pixels: its ground is
// the colour of most of them, its text the one that differs most from it.
std::pair<QColor, QColor> paintedColours(QLabel *label)
{
    const QImage image = label->grab().toImage();
    QMap<QRgb, int> counts;
    const QRect inside = label->contentsRect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
        if (i.value() > counts.value(ground))
            ground = i.key();
    }
    QColor text(ground);
    for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
        if (ContrastRatio(QColor(i.key()), QColor(ground)) > ContrastRatio(text, QColor(ground)))
            text = QColor(i.key());
    }
    return {QColor(ground), text};
}

} // namespace

class LowVisionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void largeDesktopFontGrowsBothWindows_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<qreal>("scale");

        QTest::newRow("11 pt") << 11.0 << 1.1;
        QTest::newRow("16 pt") << 16.0 << 1.6;
        QTest::newRow("20 pt") << 20.0 << 2.0;
    }

    void largeDesktopFontGrowsBothWindows()
    {
        QFETCH(qreal, points);
        QFETCH(qreal, scale);
        QList<QSize> before;
        {
            DesktopFont font(9);
            BothWindows shown;
            for (QWidget *window : shown.windows())
                before << window->size();
        }

        DesktopFont font(points);
        BothWindows shown;
        const QList<QWidget *> windows = shown.windows();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const QString name = windows[i]->objectName();
            const QSize size = windows[i]->size();
            // Pixels are whole: each size is within a pixel of the scaled one.
            QVERIFY2(qAbs(size.width() - before[i].width() * scale) <= 1.0
                         && qAbs(size.height() - before[i].height() * scale) <= 1.0,
                     qPrintable(QStringLiteral("%1 is %2x%3, was %4x%5")
                                    .arg(name)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(before[i].width())
                                    .arg(before[i].height())));
            if (points >= 16) {
                QVERIFY(size.width() >= 1.5 * before[i].width());
                QVERIFY(size.height() >= 1.5 * before[i].height());
            }
            QCOMPARE(clippedCaptions(windows[i]), QStringList{});
        }
        // The fonts grow with the layout: the window's, the preview's, the
        // sample's and the picker's.
        QCOMPARE(shown.session.window->font().pointSizeF(), 8.25 * scale);
        QCOMPARE(shown.session.control("Riga1")->font().pointSizeF(), 8.25 * scale);
        QCOMPARE(shown.picker.font().pointSizeF(), 8.25 * scale);
        QCOMPARE(shown.picker.findChild<QLabel *>("Label1")->font().pointSizeF(), 12 * scale);
        // The font-name box shows the size box's points, grown alike.
        QCOMPARE(shown.session.control("PrintFontName")->font().pointSizeF(), 12 * scale);
    }

    void smallDesktopFontKeepsTheLayoutExactly_data()
    {
        QTest::addColumn<qreal>("points");

        QTest::newRow("7 pt") << 7.0;
        QTest::newRow("10 pt") << 10.0;
    }

    void smallDesktopFontKeepsTheLayoutExactly()
    {
        QFETCH(qreal, points);
        QList<QStringList> measured;
        for (const qreal desktop : {9.0, points}) {
            DesktopFont font(desktop);
            BothWindows shown;
            QStringList layout;
            for (QWidget *window : shown.windows())
                layout << layoutOf(window);
            measured << layout;
        }
        QCOMPARE(measured[1], measured[0]);
        // The client areas of the table, 9030 x 5625 and 4500 x 3240 twips.
        DesktopFont font(points);
        BothWindows shown;
        const double dpi = LogicalDpi(*shown.session.window);
        QCOMPARE(shown.session.window->size(), QSize(TwipsToPixels(9030, dpi), TwipsToPixels(5625, dpi)));
        QCOMPARE(shown.picker.size(), QSize(TwipsToPixels(4500, dpi), TwipsToPixels(3240, dpi)));
        QCOMPARE(shown.session.window->font().pointSizeF(), 8.25);
    }

    void everyCaptionFitsAtTheDefaultFont()
    {
        BothWindows shown;
        for (QWidget *window : shown.windows())
            QCOMPARE(clippedCaptions(window), QStringList{});
    }

    void paintedLabelsReadOnAnyPalette_data()
    {
        QTest::addColumn<QPalette>("palette");

        QTest::newRow("the default palette") << QPalette();
        QTest::newRow("a dark palette") << darkPalette();
        QPalette light;
        light.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60)); // grey, faint on white
        QTest::newRow("a light palette with grey text") << light;
    }

    void paintedLabelsReadOnAnyPalette()
    {
        QFETCH(QPalette, palette);
        DesktopPalette desktop(palette);
        BothWindows shown;
        QList<QLabel *> painted = {shown.picker.findChild<QLabel *>("Label1"),
                                   shown.session.control<QLabel>("Riga1")};
        for (QLabel *label : painted) {
            const auto [ground, text] = paintedColours(label);
            QCOMPARE(ground, QColor(Qt::white)); // the window's choice
            // Drawn text is smoothed at its edges, so its darkest pixels are
            // measured; the guidelines ask 4.5 of ordinary text.
            QVERIFY2(ContrastRatio(ground, text) >= 4.5,
                     qPrintable(QStringLiteral("%1: text %2 on %3")
                                    .arg(label->objectName(), text.name(), ground.name())));
        }
    }

    void contrastFollowsTheGuidelines_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");

        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        QTest::newRow("the order does not count") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // #777 on white is the guidelines' own example of just under 4.5.
        QTest::newRow("grey 77 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }

    void contrastFollowsTheGuidelines()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    }

    void readableTextKeepsThePreferredColourWhileItReads_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("chosen");

        QTest::newRow("dark text on white is kept") << QColor(Qt::white) << QColor(0x20, 0x20, 0x60)
                                                    << QColor(0x20, 0x20, 0x60);
        QTest::newRow("light text on white turns black") << QColor(Qt::white) << QColor(0xe0, 0xe0, 0xe0)
                                                         << QColor(Qt::black);
        QTest::newRow("grey 77 on white turns black") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77)
                                                      << QColor(Qt::black);
        QTest::newRow("dark text on black turns white") << QColor(Qt::black) << QColor(0x30, 0x30, 0x30)
                                                        << QColor(Qt::white);
    }

    void readableTextKeepsThePreferredColourWhileItReads()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, chosen);
        QCOMPARE(ReadableOn(background, preferred), chosen);
    }
};

QTEST_MAIN(LowVisionTest)
#include "lowvision_test.moc"
