// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/ApplicationTitle.h"

#include <QTest>

#include "platform/common/tests/TitleCases.h"
#include "tests/support/TestMain.h"

using namespace Qt::StringLiterals;

class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    // The cases both sides share, with Qt's lowering.
    void theSharedCasesWithQtLowering()
    {
        for (const zelvano::TitleCase& c : zelvano::kTitleCases) {
            QVERIFY2(zelvano::TitleFromPath(QString::fromUtf8(c.fileName)) == c.title, c.fileName);
        }
    }

    void onlyTheFileNameOfAPathCounts()
    {
        struct Case {
            QString path;
            QString title;
        };
        // The first path has a dot in a folder's name, which is not the file's.
        const Case cases[] = {
            {u"/opt/v1.2/zelvano"_s, u"zelvano"_s},
            {u"/x/ÄPFEL.ÖL"_s, u"Äpfel"_s},
            {u"./ZAHLEN.EXE"_s, u"Zahlen"_s},
            {u"/usr/bin/.hidden"_s, u""_s},
        };
        for (const Case& c : cases) {
            QVERIFY2(QString::fromStdString(zelvano::TitleFromPath(c.path)) == c.title, qPrintable(c.path));
        }
    }
};

ZELVANO_TEST_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
