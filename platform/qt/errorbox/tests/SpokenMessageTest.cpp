// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/SpokenMessage.h"

#include <QTest>

namespace zelvano {

class SpokenMessageTest : public QObject {
    Q_OBJECT

private slots:
    void spokenForm_data();
    void spokenForm();
};

void SpokenMessageTest::spokenForm_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("spoken");

    const QString shortMessage = QStringLiteral("'abc' ist kein gültiger Integerwert.");
    const QString grin = QStringLiteral(u"\U0001F600"); // two UTF-16 units
    QTest::newRow("short message whole") << shortMessage << shortMessage;
    QTest::newRow("empty message whole") << QString() << QString();
    QTest::newRow("2000 characters whole") << QString(2000, u'x') << QString(2000, u'x');
    QTest::newRow("2001 characters: 400, the count, 100")
        << QString(2001, u'x')
        << QString(400, u'x') + QStringLiteral(" … 1.501 weitere Zeichen … ") + QString(100, u'x');
    QTest::newRow("the end of a long message is heard")
        << QStringLiteral("'") + QString(5000, u'9') + QStringLiteral("' ist kein gültiger Integerwert.")
        << QStringLiteral("'") + QString(399, u'9') + QStringLiteral(" … 4.533 weitere Zeichen … ") +
               QString(68, u'9') + QStringLiteral("' ist kein gültiger Integerwert.");
    // The pairs at both cuts go to the left-out part, each counted as one character.
    QTest::newRow("no cut parts a surrogate pair")
        << QString(399, u'a') + grin + QString(1600, u'b') + grin + QString(99, u'c')
        << QString(399, u'a') + QStringLiteral(" … 1.602 weitere Zeichen … ") + QString(99, u'c');
    QTest::newRow("NUL said by name")
        << QStringLiteral("'7") + QChar(u'\0') + QStringLiteral("8' ist kein Wert.")
        << QStringLiteral("'7 Nullzeichen 8' ist kein Wert.");
    QTest::newRow("NUL in the start and the end of a long message")
        << QChar(u'\0') + QString(2000, u'x') + QChar(u'\0')
        << QStringLiteral(" Nullzeichen ") + QString(399, u'x') +
               QStringLiteral(" … 1.502 weitere Zeichen … ") + QString(99, u'x') +
               QStringLiteral(" Nullzeichen ");
    QTest::newRow("40 million characters")
        << QString(40'000'000, u'7')
        << QString(400, u'7') + QStringLiteral(" … 39.999.500 weitere Zeichen … ") + QString(100, u'7');
}

void SpokenMessageTest::spokenForm()
{
    QFETCH(QString, message);
    QFETCH(QString, spoken);

    QCOMPARE(SpokenMessage(message), spoken);
}

} // namespace zelvano

QTEST_APPLESS_MAIN(zelvano::SpokenMessageTest)
#include "SpokenMessageTest.moc"
