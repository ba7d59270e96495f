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
#include <QScreen>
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

    // A large font on a small screen: the windows grow only as far as the
    // screen's available area holds them with a window manager's frame (a
    // title bar of two lines of the desktop's font), and every caption
    // still fits. ctest runs this on the screen sizes it names.
    void bothWindowsFitTheScreenAtTwentyPoints()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QByteArray wanted = qgetenv("VARNEL_TEST_SCREEN");
        if (!wanted.isEmpty()) {
            const QSize size = screen->size();
            QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromLatin1(wanted));
        }
        DesktopFont font(20);
        BothWindows shown;
        const QRect available = screen->availableGeometry();
        const int titleBar = 2 * QFontMetrics(QApplication::font()).height();
        for (QWidget *window : shown.windows()) {
            const QRect outer = window->frameGeometry();
            QVERIFY2(available.contains(outer),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                    .arg(window->objectName())
                                    .arg(outer.x())
                                    .arg(outer.y())
                                    .arg(outer.width())
                                    .arg(outer.height())
                                    .arg(available.width())
                                    .arg(available.height())));
            QVERIFY(outer.height() + titleBar <= available.height());
            QCOMPARE(clippedCaptions(window), QStringList{});
            // Capped, not given up: the window still grows for the font.
            QVERIFY(window->font().pointSizeF() >= 8.25 * 1.5);
        }
    }

    void scaleIsCappedToTheScreen_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");

        // The main window's 9030 x 5625 twips at 96 DPI are 602 x 375 pixels;
        // a frame of 30 x 90 pixels goes around it.
        QTest::newRow("room to spare") << 1.6 << QSize(1920, 1200) << 1.6;
        QTest::newRow("too narrow") << 2.0 << QSize(1024, 768) << (1024.0 - 30) / 602 * 0.995;
        QTest::newRow("too low") << 2.0 << QSize(1366, 768) << (768.0 - 90) / 375 * 0.995;
        QTest::newRow("never below the measured size") << 2.0 << QSize(640, 400) << 1.0;
        QTest::newRow("a small font stays") << 1.0 << QSize(1024, 768) << 1.0;
    }

    void scaleIsCappedToTheScreen()
    {
        QFETCH(double, wanted);
        QFETCH(QSize, available);
        QFETCH(double, scale);
        const double capped = FittingScale(wanted, QSize(9030, 5625), 96.0, QSize(30, 90), available);
        QVERIFY2(qAbs(capped - scale) < 1e-9, qPrintable(QString::number(capped)));
        // What a scale grown for the font lays out fits, frame included,
        // whole pixels too.
        if (capped > 1.0) {
            QVERIFY(TwipsToPixels(9030, 96.0 * capped) + 30 <= available.width());
            QVERIFY(TwipsToPixels(5625, 96.0 * capped) + 90 <= available.height());
        }
    }

    // The check boxes' and option buttons' indicators grow as the layout
    // grows, within a pixel of the scale.
    void indicatorsGrowWithTheLayout()
    {
        const auto indicators = [](const WindowSession &session) {
            auto *box = session.control<QCheckBox>("SiCarattere");
            auto *option = session.control<QRadioButton>("OpzioneOra(0)");
            QStyleOptionButton boxOption;
            boxOption.initFrom(box);
            QStyleOptionButton optionOption;
            optionOption.initFrom(option);
            return QSize(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &boxOption, box).width(),
                         option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &optionOption, option)
                             .width());
        };
        QSize before;
        {
            DesktopFont font(9);
            BothWindows shown;
            before = indicators(shown.session);
        }
        DesktopFont font(20);
        BothWindows shown;
        const double scale = shown.session.window->font().pointSizeF() / 8.25;
        QVERIFY(scale >= 1.9);
        const QSize after = indicators(shown.session);
        QVERIFY2(qAbs(after.width() - before.width() * scale) <= 1.0
                     && qAbs(after.height() - before.height() * scale) <= 1.0,
                 qPrintable(QStringLiteral("check box %1 -> %2, option %3 -> %4 at %5")
                                .arg(before.width())
                                .arg(after.width())
                                .arg(before.height())
                                .arg(after.height())
                                .arg(scale)));
    }

    void indicatorsStandOutOnAnyPalette_data()
    {
        QTest::addColumn<QPalette>("palette");

        QTest::newRow("the default palette") << QPalette();
        QTest::newRow("a dark palette") << darkPalette();
        QPalette faint = darkPalette();
        // A darker scheme's grey text, faint on its ground.
        faint.setColor(QPalette::Window, QColor(34, 32, 32));
        faint.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
        faint.setColor(QPalette::Base, QColor(34, 32, 32));
        QTest::newRow("a faint dark palette") << faint;
        QPalette light;
        light.setColor(QPalette::WindowText, QColor(0xb0, 0xb0, 0xb0));
        QTest::newRow("a light palette with faint text") << light;
    }

    // The edge of each indicator, set or not, stands out from the ground
    // around it by the guidelines' 3 : 1 for the parts of a control.
    void indicatorsStandOutOnAnyPalette()
    {
        QFETCH(QPalette, palette);
        DesktopPalette desktop(palette);
        WindowSession session({kOtherProgramsRecord, "Courier", "12", EncodeOptionsText(PrintSettings{})});
        for (const char *name : {"SiCarattere", "SiCampo(4)", "OpzioneOra(0)", "OpzioneOra(1)"}) {
            auto *button = session.control<QAbstractButton>(name);
            QStyleOptionButton option;
            option.initFrom(button);
            const bool box = qobject_cast<QCheckBox *>(button) != nullptr;
            const QRect indicator = button->style()->subElementRect(
                box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
            const QImage image = button->grab().toImage();
            // The ground: the colour of the pixels left of the caption's end
            // that lie outside the indicator, most of them.
            QMap<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!indicator.adjusted(-1, -1, 1, 1).contains(x, y))
                        ++counts[image.pixel(x, y)];
                }
            }
            QRgb ground = counts.firstKey();
            for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
                if (i.value() > counts.value(ground))
                    ground = i.key();
            }
            double best = 1.0;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
                for (int x = indicator.left(); x <= indicator.right(); ++x)
                    best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), QColor(ground)));
            }
            QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1: %2 : 1 on %3")
                                                 .arg(name)
                                                 .arg(best)
                                                 .arg(QColor(ground).name())));
        }
    }

    // A name longer than its box shows from its beginning while the box
    // has no focus: stored, and put there by the picker's Save.
    void aLongFontNameShowsItsBeginning()
    {
        const QString longName = QStringLiteral("Liberation Sans Narrow Condensed Bold Oblique");
        DesktopFont font(20);
        WindowSession session({kOtherProgramsRecord, longName, "12", EncodeOptionsText(PrintSettings{})});
        auto *name = session.control<QLineEdit>("PrintFontName");
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(longName) > name->width());
        QVERIFY(!name->hasFocus());
        QCOMPARE(name->cursorPosition(), 0);

        SetFont picker(*session.window, *name, [] { return QStringList{"Liberation Sans Narrow"}; });
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.findChild<QListWidget *>("ListaFonts")->setCurrentRow(0);
        QTest::mouseClick(picker.findChild<QWidget *>("SaveButton"), Qt::LeftButton);
        QCOMPARE(name->text(), QString("Liberation Sans Narrow"));
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) > name->width());
        QCOMPARE(name->cursorPosition(), 0);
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
