// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The font name goes back to the store as it was stored unless the user
// changed it, whatever its length: the name box holds 32 767 characters.

#include "windowtesting.h"

#include <QLineEdit>

class FontNameTest : public QObject {
    Q_OBJECT

private slots:
    void anUnchangedNameIsSavedAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // nothing typed when null
        QTest::addColumn<QString>("saved");

        const QString longName = QString(39999, u'N') + u'!';
        QTest::newRow("40 000 characters untouched") << longName << QString() << longName;
        QTest::newRow("40 000 characters replaced") << longName << QString("Mono") << QString("Mono");
        // Typed back to what the box showed: the name as stored, not cut.
        QTest::newRow("40 000 characters typed back") << longName << longName.left(32767) << longName;
        QTest::newRow("short name untouched") << QString("Arial") << QString() << QString("Arial");
        QTest::newRow("short name replaced") << QString("Arial") << QString("Mono") << QString("Mono");
        QTest::newRow("emptied: the name stays") << QString("Arial") << QString("") << QString("Arial");
    }

    void anUnchangedNameIsSavedAsStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, saved);

        WindowSession s({kOtherProgramsRecord, stored, "10"});
        auto *name = s.control<QLineEdit>("PrintFontName");
        QCOMPARE(name->text(), stored.left(32767));
        if (!typed.isNull()) {
            name->clear();
            // Long texts go in as a paste would; keyClicks would take minutes.
            if (typed.size() > 100)
                name->insert(typed);
            else
                QTest::keyClicks(name, typed);
        }
        MessageBoxes boxes;
        QTest::mouseClick(s.control("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{});
        QCOMPARE(s.file.options().at(1), std::optional<QString>(saved));
        // A second save writes the same.
        QTest::mouseClick(s.control("Registra"), Qt::LeftButton);
        QCOMPARE(s.file.options().at(1), std::optional<QString>(saved));
    }
};

QTEST_MAIN(FontNameTest)
#include "fontname_test.moc"
