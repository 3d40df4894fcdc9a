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
            const char* title;
        };
        const Case cases[] = {
            {u"/opt/v1.2/zelvano"_s, "zelvano"}, // a dot in a folder's name is not the file's
            {u"/x/ÄPFEL.ÖL"_s, "Äpfel"},
            {u"./ZAHLEN.EXE"_s, "Zahlen"},
            {u"/usr/bin/.hidden"_s, ""},
            {u"/usr/bin/"_s, ""},
        };
        for (const Case& c : cases) {
            QVERIFY2(zelvano::TitleFromPath(c.path) == c.title, qPrintable(c.path));
        }
    }
};

ZELVANO_TEST_MAIN(ApplicationTitleTest)
#include "ApplicationTitleTest.moc"
