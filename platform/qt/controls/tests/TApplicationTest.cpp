// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TApplication.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "conversion/Exception.h"
#include "platform/controls/TForm.h"
#include "platform/qt/controls/ApplicationPeer.h"
#include "platform/qt/controls/ButtonPeer.h"
#include "platform/qt/controls/FormPeer.h"
#include "tests/support/ModalBoxProbe.h"
#include "tests/support/TestMain.h"

using zelvano::Application;
using namespace Qt::StringLiterals;

namespace {

enum class Thrown { Exception, StdException, Other };

// Clicks a button whose handler runs handler, as the window code's handlers run.
void Click(const std::function<void()>& handler)
{
    zelvano::ButtonPeer button;
    button.Control().OnClick = [&handler](zelvano::TObject* /*sender*/) { handler(); };
    button.click();
}

// Runs the application; returns true where it was still running after 10 s, and then ends it.
bool RunHungFor10Seconds()
{
    bool hung = false;
    QTimer watchdog;
    watchdog.callOnTimeout([&] {
        hung = true;
        QCoreApplication::quit();
    });
    watchdog.start(10000);
    Application->Run();
    return hung;
}

// A form of no controls, as the window code derives its own.
class EmptyForm : public zelvano::TForm {};

} // namespace

Q_DECLARE_METATYPE(Thrown)

class TApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zelvano::DropOffscreenSizeHintWarnings(); }

    void errorLeavingAHandlerIsShownInTheBox_data()
    {
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        const QString invalid = QStringLiteral("'abc' ist kein gültiger Integerwert");
        QTest::newRow("conversion error gets a full stop") << Thrown::Exception << invalid << invalid + ".";
        QTest::newRow("ends in '.': unchanged") << Thrown::Exception << u"Fertig."_s << u"Fertig."_s;
        QTest::newRow("ends in '-', code below '.': unchanged") << Thrown::Exception << u"a-"_s << u"a-"_s;
        QTest::newRow("ends in '!': unchanged") << Thrown::Exception << u"a!"_s << u"a!"_s;
        QTest::newRow("ends in a blank: unchanged") << Thrown::Exception << u"a "_s << u"a "_s;
        QTest::newRow("ends in '/', code above '.': full stop") << Thrown::Exception << u"a/"_s << u"a/."_s;
        QTest::newRow("ends in a letter beyond ASCII: full stop")
            << Thrown::Exception << u"Binär"_s << u"Binär."_s;
        QTest::newRow("empty message stays empty") << Thrown::Exception << u""_s << u""_s;
        QTest::newRow("markup is shown as typed")
            << Thrown::Exception << u"<b>x</b> &amp;"_s << u"<b>x</b> &amp;."_s;
        QTest::newRow("std::exception shows its what()")
            << Thrown::StdException << u"kaputt"_s << u"kaputt."_s;
        QTest::newRow("anything else shows a generic text")
            << Thrown::Other << u""_s << u"Unbekannter Fehler."_s;
    }

    void errorLeavingAHandlerIsShownInTheBox()
    {
        QFETCH(Thrown, thrown);
        QFETCH(QString, message);
        QFETCH(QString, shown);

        zelvano::ModalBoxProbe probe;
        Click([&] {
            const std::string text = message.toStdString();
            switch (thrown) {
            case Thrown::Exception:
                throw zelvano::Exception(text);
            case Thrown::StdException:
                throw std::runtime_error(text);
            case Thrown::Other:
                throw 42;
            }
        });

        // The click returns only once the box is gone, not while it is still up.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(probe.Boxes().size(), 1);
        QCOMPARE(probe.Boxes()[0].caption, QString::fromStdString(Application->Title()));
        if (shown.isEmpty()) {
            QVERIFY2(probe.Boxes()[0].texts.isEmpty(), qPrintable(probe.Boxes()[0].texts.join('|')));
        } else {
            QVERIFY2(probe.Boxes()[0].texts.contains(shown), qPrintable(probe.Boxes()[0].texts.join('|')));
        }
    }

    void handlerThatSucceedsShowsNoBox()
    {
        zelvano::ModalBoxProbe probe;
        int runs = 0;
        Click([&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(probe.Boxes().isEmpty());
    }

    void mouseGrabIsCancelledBeforeTheBox()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zelvano::ModalBoxProbe probe;

        Click([&] {
            window.grabMouse();
            QCOMPARE(QWidget::mouseGrabber(), &window);
            throw zelvano::Exception("x");
        });

        QCOMPARE(probe.Boxes().size(), 1);
        QVERIFY(!probe.Boxes()[0].mouseGrabbed);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void titleFollowsTheExecutableFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");

        QTest::newRow("ZAHLEN.EXE") << u"ZAHLEN.EXE"_s << u"Zahlen"_s;
        QTest::newRow("my.tool.exe") << u"my.tool.exe"_s << u"my"_s;
    }

    void titleFollowsTheExecutableFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);

        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString copy = directory.filePath(fileName);
        QVERIFY(QFile::copy(QStringLiteral(ZELVANO_TITLE_PROBE), copy));

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(environment);
        probe.start(copy, {});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), title);
    }

    void qtOwnTextsAreGerman()
    {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
        QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join('|')));
    }

    void runWithoutAFormReturnsAtOnce()
    {
        const bool hung = RunHungFor10Seconds();
        QVERIFY(!hung);
    }

    // Last, as the form it creates stays the main form.
    void runEndsWhenTheMainFormCloses()
    {
        EmptyForm* form = nullptr;
        Application->CreateForm(form);
        zelvano::FormPeer& window = zelvano::FormPeer::Of(*form);
        QVERIFY(!window.isVisible());

        bool shown = false;
        QTimer::singleShot(0, &window, [&] {
            shown = window.isVisible();
            window.close();
        });
        const bool hung = RunHungFor10Seconds();
        QVERIFY(shown);
        QVERIFY(!hung);
        QVERIFY(!window.isVisible());
    }
};

ZELVANO_TEST_MAIN(TApplicationTest)
#include "TApplicationTest.moc"
