#include "platform/startup/StartupEnvironment.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zelvano::StartupEnvironment;

class StartupEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    // What a variable or the program name holds reaches the terminal as one
    // line that cannot steer it.
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("plain text and German quotes stay") << u"„:0“ äß €"_s << u"„:0“ äß €"_s;
        QTest::newRow("newline and tab") << u"a\nb\tc"_s << u"a\\x0ab\\x09c"_s;
        QTest::newRow("escape sequence") << u"\x1b[2J\x1b]0;x\x07"_s << u"\\x1b[2J\\x1b]0;x\\x07"_s;
        QTest::newRow("first and last C0, DEL, C1")
            << u"\x01\x1f\x7f\u0080\u009f"_s << u"\\x01\\x1f\\x7f\\x80\\x9f"_s;
        QTest::newRow("space and the first printable after C1 stay") << u" \u00a0"_s << u" \u00a0"_s;
        QTest::newRow("right-to-left override") << u"a\u202eb"_s << u"a\\u202eb"_s;
        QTest::newRow("line and paragraph separators") << u"\u2028\u2029"_s << u"\\u2028\\u2029"_s;
        QTest::newRow("backslash, so an escape cannot be faked") << u"\\x1b"_s << u"\\x5cx1b"_s;
        QTest::newRow("a character beyond the BMP stays") << u"\U0001F600"_s << u"\U0001F600"_s;
        QTest::newRow("a format character beyond the BMP") << u"\U000E0001"_s << u"\\ue0001"_s;
    }

    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(StartupEnvironment::Escaped(text), escaped);
    }
};

QTEST_GUILESS_MAIN(StartupEnvironmentTest)
#include "StartupEnvironmentTest.moc"
