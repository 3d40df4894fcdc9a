/*
 * Checks which kind of start is read from an argument list: the last exact -iconic or -maximized
 * decides, and a list with neither means Normal. The rows hold only what follows the program name,
 * which the slot puts in front. No application object is needed, hence the APPLESS main.
 */
#include "platform/startup/StartupRequest.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kind = zelvano::StartupRequest::Kind;

// Lets the enum travel through the QVariant-based test table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(zelvano::StartupRequest::Kind)

class StartupRequestTest : public QObject {
    Q_OBJECT

private slots:
    void lastSwitchWins_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");

        QTest::newRow("no switch: normal") << QStringList{} << Kind::Normal;
        QTest::newRow("-iconic: minimized") << QStringList{u"-iconic"_s} << Kind::MinimizedWithoutActivation;
        QTest::newRow("-maximized: maximized") << QStringList{u"-maximized"_s} << Kind::Maximized;
        QTest::newRow("-iconic, then -maximized")
            << QStringList{u"-iconic"_s, u"-maximized"_s} << Kind::Maximized;
        QTest::newRow("-maximized, then -iconic")
            << QStringList{u"-maximized"_s, u"-iconic"_s} << Kind::MinimizedWithoutActivation;
        QTest::newRow("repeated, the last still wins")
            << QStringList{u"-iconic"_s, u"-maximized"_s, u"x"_s, u"-iconic"_s}
            << Kind::MinimizedWithoutActivation;
        QTest::newRow("look-alikes are ignored")
            << QStringList{u"--iconic"_s, u"-Maximized"_s, u"-iconicx"_s, u"iconic"_s} << Kind::Normal;
        QTest::newRow("other arguments leave the switch")
            << QStringList{u"-maximized"_s, u"12"_s, u"-x"_s} << Kind::Maximized;
    }

    void lastSwitchWins()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Kind, kind);

        // The first entry is skipped as the program name; without this the row with "-iconic"
        // alone would give Normal.
        arguments.prepend(u"zelvano"_s);
        const Kind got = zelvano::StartupRequest(arguments).Request();
        QVERIFY2(got == kind,
                 qPrintable(arguments.join(u' ') + u"\n got kind "_s + QString::number(int(got))));
    }

    void programNameIsNoSwitch()
    {
        // A switch in first place has no effect, while one in second place still counts.
        QCOMPARE(zelvano::StartupRequest({u"-iconic"_s}).Request(), Kind::Normal);
        QCOMPARE(zelvano::StartupRequest({u"-maximized"_s, u"-iconic"_s}).Request(),
                 Kind::MinimizedWithoutActivation);
    }
};

QTEST_APPLESS_MAIN(StartupRequestTest)
#include "StartupRequestTest.moc"
