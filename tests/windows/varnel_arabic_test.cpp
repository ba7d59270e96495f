// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The main window in an Arabic (Egypt) session, as ctest starts it
// (LC_ALL=ar_EG.UTF-8): a locale with digits of its own, right-to-left text
// in its System time and date, and direction marks in its date format; and the
// same window on a right-to-left desktop.

#include "windowtesting.h"

#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "storefixture.h"
#include "windows/setfont.h"
#include "windows/varnel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QTest>

#include <locale.h>

#include <cmath>
#include <memory>

namespace {

// The real window on a real store, with the regional settings that the
// program takes from its environment.
struct Session : WindowSession {
    explicit Session(const QString &fontSize)
        : WindowSession(records(fontSize),
                        RegionalSettings::fromEnvironment(QProcessEnvironment::systemEnvironment()))
    {
    }

    static std::vector<std::optional<QString>> records(const QString &fontSize)
    {
        PrintSettings layout;
        layout.FieldOn[EventOnSecondRow] = kChecked;
        return {kOtherProgramsRecord, "Arial", fontSize, EncodeOptionsText(layout)};
    }

    QLineEdit *sizeBox() const { return control<QLineEdit>("PrintFontSize"); }
    QString storedSize() const { return file.options().at(2).value_or("<null>"); }
    // What the save showed: its message box answers before the click returns.
    QStringList save()
    {
        MessageBoxes boxes;
        QTest::mouseClick(control("Registra"), Qt::LeftButton);
        return boxes.texts;
    }

};

// Types as a keyboard with Arabic digits does: QTest::keyClicks sends
// Latin-1 characters only.
void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

double ColumnWidth(const QLabel *label)
{
    return QFontMetricsF(label->font()).horizontalAdvance(u'x');
}

// Which of an image's character columns hold ink: "#" for ink, "." for none,
// one character for each column. A column's outermost pixels are left out,
// where anti-aliasing spills over from the neighbour.
QString InkedColumns(const QImage &image, double width, qsizetype count)
{
    QString columns;
    for (qsizetype column = 0; column < count; ++column) {
        const int left = qRound(column * width) + 1;
        const int right = qRound((column + 1) * width) - 1;
        bool ink = false;
        for (int x = left; x < right && x < image.width() && !ink; ++x) {
            for (int y = 0; y < image.height() && !ink; ++y)
                ink = IsInk(image.pixel(x, y));
        }
        columns += ink ? u'#' : u'.';
    }
    return columns;
}

// The label's text as the printer prints it: each character drawn on its
// own, the n-th in column n. A glyph that reaches into the next column (the
// tail of an Arabic letter) does so here as in the label.
QImage CharacterByCharacter(const QLabel *label)
{
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    const double width = ColumnWidth(label);
    const QString text = label->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        painter.drawText(QRectF(i * width, 0, width, label->height()),
                         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextDontClip,
                         QString(text[i]));
    }
    return image;
}

// Whether every character's glyph takes one column of the fixed-pitch font,
// the fall-back font's glyphs for Arabic included, closely enough that the
// line drifts by less than a pixel from the columns of ASCII text; without
// that, columns cannot be told apart in the drawn label.
bool OneColumnEach(QLabel *label)
{
    const QFontMetricsF metrics(label->font());
    const double width = metrics.horizontalAdvance(u'x');
    double drift = 0;
    for (const QChar c : label->text())
        drift += std::abs(metrics.horizontalAdvance(c) - width);
    return drift < 1.0;
}

} // namespace

class VarnelArabicTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale::system().name() == "ar_EG",
                 "this test runs under LC_ALL=ar_EG.UTF-8, as ctest starts it");
        locale_t arabic = newlocale(LC_ALL_MASK, "ar_EG.UTF-8", locale_t(0));
        if (arabic == locale_t(0))
            QSKIP("the C library has no ar_EG.UTF-8 locale: scripts/test generates it with "
                  "locale-gen");
        freelocale(arabic);
        QVERIFY2(QLocale::system().zeroDigit() != "0", "the locale writes digits of its own");
    }

    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void storedSizesAreShownAndSavedInAsciiDigits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");

        QTest::newRow("whole") << "12" << "12" << "12";
        QTest::newRow("leading zero") << "012" << "12" << "12";
        QTest::newRow("fraction keeps the user's separator")
            << "9.5" << QString::fromUtf8("9\u066B5") << QString::fromUtf8("9\u066B5");
        // Written so by an earlier version, and read as every other program reads it.
        QTest::newRow("Arabic-Indic digits read as no number")
            << QString::fromUtf8("\u0661\u0662") << "0" << "0";
    }

    void storedSizesAreShownAndSavedInAsciiDigits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        Session s(stored);
        QCOMPARE(s.sizeBox()->text(), shown);
        QCOMPARE(s.save(), QStringList{});
        QCOMPARE(s.storedSize(), saved);
    }

    void typedSizesAreSavedInAsciiDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<double>("points");

        QTest::newRow("Arabic-Indic") << QString::fromUtf8("\u0661\u0662") << "12" << 12.0;
        QTest::newRow("one digit") << QString::fromUtf8("\u0669") << "9" << 9.0;
        QTest::newRow("leading zero kept") << QString::fromUtf8("\u0660\u0669") << "09" << 9.0;
        QTest::newRow("mixed with ASCII") << QString::fromUtf8("1\u0664") << "14" << 14.0;
        QTest::newRow("ASCII as typed") << "14" << "14" << 14.0;
    }

    void typedSizesAreSavedInAsciiDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(double, points);
        Session s("10");
        s.sizeBox()->clear();
        TypeText(s.sizeBox(), typed);
        QCOMPARE(s.sizeBox()->text(), typed);
        QCOMPARE(s.control<QLineEdit>("PrintFontName")->font().pointSizeF(), points);
        QCOMPARE(s.save(), QStringList{});
        QCOMPARE(s.storedSize(), saved);
        QCOMPARE(s.sizeBox()->text(), typed); // the box keeps what the user typed
    }

    void previewLinesKeepEveryCharacterInItsColumn_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("desktop");
        QTest::newRow("left-to-right desktop") << Qt::LeftToRight;
        QTest::newRow("right-to-left desktop") << Qt::RightToLeft;
    }

    void previewLinesKeepEveryCharacterInItsColumn()
    {
        QFETCH(Qt::LayoutDirection, desktop);
        QGuiApplication::setLayoutDirection(desktop);
        Session s("12");
        // The System time holds the Arabic letter for "afternoon" or
        // "morning", the System date Arabic-Indic digits.
        QTest::mouseClick(s.control("OpzioneOra(3)"), Qt::LeftButton);
        QTest::mouseClick(s.control("OpzioneData(4)"), Qt::LeftButton);

        for (const char *name : {"Label1", "Riga1", "Riga2"}) {
            auto *label = s.control<QLabel>(name);
            QVERIFY2(label->isVisible(), name);
            QCOMPARE(label->layoutDirection(), Qt::LeftToRight);
            if (!OneColumnEach(label))
                QSKIP("no fixed-pitch font with Arabic glyphs of the preview's width is "
                      "installed (fonts-dejavu-core has one)");
            const qsizetype count = label->text().size();
            QCOMPARE(InkedColumns(label->grab().toImage(), ColumnWidth(label), count),
                     InkedColumns(CharacterByCharacter(label), ColumnWidth(label), count));
        }
        // The time begins the line.
        QVERIFY(s.control<QLabel>("Riga1")->text().at(0).script() == QChar::Script_Arabic);
    }

    void bothWindowsStayLeftToRightOnARightToLeftDesktop()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Session s("12");
        QTest::mouseClick(s.control("PrintFontName"), Qt::LeftButton);
        QWidget *picker = s.window->fontPicker();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowActive(picker)); // no change of focus between the drawings

        const QList<QWidget *> windows = {s.window.get(), picker};
        QList<QImage> drawn;
        for (QWidget *window : windows) {
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets.prepend(window);
            for (QWidget *widget : widgets) {
                QVERIFY2(widget->layoutDirection() == Qt::LeftToRight,
                         qPrintable(window->objectName() + ": " + widget->objectName() + " ("
                                    + widget->metaObject()->className() + ")"));
            }
            drawn << window->grab().toImage();
        }

        // Drawn as on a left-to-right desktop, to the pixel: captions too
        // ("2° row", not "row 2°").
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < windows.size(); ++i)
            QVERIFY2(windows[i]->grab().toImage() == drawn[i], qPrintable(windows[i]->objectName()));
    }
};

QTEST_MAIN(VarnelArabicTest)
#include "varnel_arabic_test.moc"
