// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/SessionBusProbe.h"

#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using zelvano::SessionBusProbe;

class SessionBusProbeTest : public QObject {
    Q_OBJECT

private slots:
    // The bus is asked at the address as D-Bus writes it, and a bus counts as answering once a whole line has
    // come, or once it has closed the connection: Qt hears that at once too.
    void probe_data()
    {
        QTest::addColumn<QString>("address");   // PATH: the listening socket's path, NAME: its abstract name
        QTest::addColumn<QByteArray>("answer"); // what the bus writes; "close" closes at once
        QTest::addColumn<bool>("answered");

        QTest::newRow("a path, answering") << u"unix:path=PATH"_s << QByteArray("OK 1234\r\n") << true;
        QTest::newRow("a path, silent") << u"unix:path=PATH"_s << QByteArray() << false;
        QTest::newRow("half a line, then silent") << u"unix:path=PATH"_s << QByteArray("OK 12") << false;
        QTest::newRow("closed at once") << u"unix:path=PATH"_s << QByteArray("close") << true;
        QTest::newRow("an abstract name, silent") << u"unix:abstract=NAME"_s << QByteArray() << false;
        QTest::newRow("a %-escaped path, with a guid")
            << u"unix:path=PATH,guid=00ff"_s << QByteArray() << false;
        QTest::newRow("the first entry that connects")
            << u"tcp:host=localhost,port=1;unix:path=PATH.none;unix:path=PATH"_s << QByteArray() << false;
        QTest::newRow("nothing there: not asked") << u"unix:path=PATH.none"_s << QByteArray() << true;
        QTest::newRow("disabled: not asked") << u"disabled:"_s << QByteArray() << true;
    }

    void probe()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, answer);
        QFETCH(bool, answered);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(u"bus"_s).toLocal8Bit();
        const QByteArray abstract = "zelvano-probe-test-" + QByteArray::number(getpid());
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        const bool isAbstract = address.contains(u"abstract");
        std::memcpy(name.sun_path + (isAbstract ? 1 : 0), (isAbstract ? abstract : path).constData(),
                    static_cast<std::size_t>((isAbstract ? abstract : path).size()));
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (isAbstract ? 1 : 0) +
                                                   (isAbstract ? abstract : path).size());
        QCOMPARE(bind(listener, reinterpret_cast<const sockaddr*>(&name), length), 0);
        QCOMPARE(listen(listener, 4), 0);

        const QString escaped = QString::fromLatin1(path).replace(u"/"_s, u"%2F"_s);
        const QString written =
            QString(address)
                .replace(u"PATH"_s, address.contains(u"guid") ? escaped : QString::fromLatin1(path))
                .replace(u"NAME"_s, QString::fromLatin1(abstract));
        SessionBusProbe probe;
        const bool asked = probe.Start(written);
        if (asked) {
            const int bus = accept(listener, nullptr, nullptr);
            QVERIFY(bus >= 0);
            char first[8] = {};
            QCOMPARE(read(bus, first, sizeof first), ssize_t{7}); // a NUL and "AUTH\r\n"
            QCOMPARE(QByteArray(first, 7), QByteArray("\0AUTH\r\n", 7));
            if (answer == "close") {
                close(bus);
            } else {
                QCOMPARE(write(bus, answer.constData(), static_cast<std::size_t>(answer.size())),
                         ssize_t{answer.size()});
            }
            QCOMPARE(probe.Answered(300ms), answered);
            if (answer != "close") {
                close(bus);
            }
        } else {
            QCOMPARE(probe.Answered(300ms), answered);
        }
        close(listener);
    }
};

QTEST_GUILESS_MAIN(SessionBusProbeTest)
#include "SessionBusProbeTest.moc"
