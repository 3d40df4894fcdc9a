// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/TApplication.h"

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
#include "platform/qt/controls/TButton.h"
#include "platform/qt/controls/TForm.h"
#include "tests/support/ModalBoxProbe.h"
#include "tests/support/TestMain.h"

using zelvano::Application;
using namespace Qt::StringLiterals;

namespace {

enum class Thrown { Exception, StdException, Other };

// Clicks a button whose handler runs handler, as the window code's handlers run.
void Click(const std::function<void()>& handler)
{
    zelvano::TButton button;
    button.OnClick = [&handler](zelvano::TObject* /*sender*/) { handler(); };
    button.click();
}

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
        QCOMPARE(probe.Boxes()[0].caption, Application->Title());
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

    void titleFromFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");

        QTest::newRow("upper case name and extension") << u"ZAHLEN.EXE"_s << u"Zahlen"_s;
        QTest::newRow("everything from the first dot goes") << u"my.tool.exe"_s << u"my"_s;
        QTest::newRow("directory is dropped, dots in it too") << u"/opt/v1.2/zelvano"_s << u"zelvano"_s;
        QTest::newRow("first letter keeps its case") << u"zElVaNo"_s << u"zelvano"_s;
        QTest::newRow("letters beyond ASCII are lowered") << u"/x/ÄPFEL.ÖL"_s << u"Äpfel"_s;
        QTest::newRow("digits and signs stay") << u"A1_B-2"_s << u"A1_b-2"_s;
        QTest::newRow("leading dot leaves nothing") << u".hidden"_s << u""_s;
    }

    void titleFromFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(zelvano::TApplication::TitleFromFileName(path), title);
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

    // Last, as the form it creates stays the main form.
    void runEndsWhenTheMainFormCloses()
    {
        zelvano::TForm* form = nullptr;
        Application->CreateForm(form);
        QCOMPARE(Application->MainForm(), form);
        QVERIFY(!form->isVisible());

        bool shown = false;
        QTimer::singleShot(0, form, [&] {
            shown = form->isVisible();
            form->close();
        });
        bool hung = false;
        QTimer::singleShot(10000, Application, [&] {
            hung = true;
            Application->quit();
        });
        Application->Run();
        QVERIFY(shown);
        QVERIFY(!hung);
        QVERIFY(!form->isVisible());
    }
};

ZELVANO_TEST_MAIN(TApplicationTest)
#include "TApplicationTest.moc"
