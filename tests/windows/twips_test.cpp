// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "windows/twips.h"

#include <QTest>

// Checks the twips helpers with Qt Test: centredTopLeft runs once for each row that
// centredTopLeft_data adds and compares CentredTopLeft's point with the expected one, while
// twipsFollowTheLogicalDpi converts fixed values at two logical DPIs.
class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    void centredTopLeft_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("windowWidth");
        QTest::addColumn<double>("windowHeight");
        QTest::addColumn<QPoint>("topLeft");

        // Half the screen less half the window: 7680 - 4575 = 3105 across and 5760 - 3030 = 2730
        // down.
        QTest::newRow("centred") << 15360.0 << 11520.0 << 9150.0 << 6060.0 << QPoint(3105, 2730);
        // Each half drops its remainder before the subtraction.
        QTest::newRow("odd halves") << 15360.0 << 11520.0 << 15355.0 << 11515.0 << QPoint(3, 3);
        // A window wider than the screen gives a negative offset: 7680 - 7690 = -10.
        QTest::newRow("larger than the screen")
            << 15360.0 << 11520.0 << 15380.0 << 11540.0 << QPoint(-10, -10);
        // Sizes in twips from pixels need not be whole: a half goes to the even side.
        QTest::newRow("half to even, down") << 1000.5 << 1000.5 << 100.0 << 100.0 << QPoint(450, 450);
        QTest::newRow("half to even, up") << 1001.5 << 1001.5 << 100.0 << 100.0 << QPoint(451, 451);
        QTest::newRow("window half to even") << 1000.0 << 1000.0 << 102.5 << 101.5 << QPoint(449, 449);
    }

    void centredTopLeft()
    {
        QFETCH(double, screenWidth);
        QFETCH(double, screenHeight);
        QFETCH(double, windowWidth);
        QFETCH(double, windowHeight);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredTopLeft(screenWidth, screenHeight, windowWidth, windowHeight), topLeft);
    }

    void twipsFollowTheLogicalDpi()
    {
        // A twip is 1/1440 inch, so 96 dpi gives 15 twips a pixel: 9030 / 15 = 602.
        QCOMPARE(TwipsToPixels(9030, 96.0), 602);
        QCOMPARE(TwipsToPixels(5625, 96.0), 375);
        // At 144 dpi a pixel is 10 twips.
        QCOMPARE(TwipsToPixels(9030, 144.0), 903);
        // Each coordinate is divided by 15, the size as well as the position: 1695 / 15 = 113.
        QCOMPARE(TwipsToPixels(QRect(240, 120, 1695, 2175), 96.0), QRect(16, 8, 113, 145));
        QCOMPARE(PixelsToTwips(1024, 96.0), 15360.0);
    }
};

QTEST_MAIN(TwipsTest)
#include "twips_test.moc"
