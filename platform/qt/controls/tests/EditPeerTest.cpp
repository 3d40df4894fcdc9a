// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/EditPeer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "conversion/Exception.h"
#include "tests/support/ModalBoxProbe.h"
#include "tests/support/TestMain.h"

namespace zelvano {
using namespace Qt::StringLiterals;

namespace {

// Pastes with the field's context menu, as a user picks "Einfügen" there.
void PasteWithMenu(EditPeer& field)
{
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &open);
    auto* menu = field.findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    const QList<QAction*> entries = menu->actions();
    const auto paste = std::find_if(entries.cbegin(), entries.cend(), [](const QAction* entry) {
        return entry->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) ==
               QStringLiteral("Einfügen");
    });
    QVERIFY(paste != entries.cend());
    (*paste)->trigger();
    menu->close();
}

// Drops a text at the end of the field's text, from another program;
// returns whether the field took the drop.
bool Drop(EditPeer& field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF end(field.width() - 3, field.height() / 2.0);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    return drop.isAccepted();
}

// Presses and releases a key with the text and modifiers that the window
// system gives it.
void Key(EditPeer& field, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, &field, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, &field, key, text, modifiers);
}

using PasteWay = std::function<void(EditPeer&)>;

} // namespace

class EditPeerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }

    void init()
    {
        field_ = std::make_unique<EditPeer>();
        field_->resize(200, 24);
        field_->show();
        QVERIFY(QTest::qWaitForWindowActive(field_.get()));
    }

    void cleanup() { field_.reset(); }

    void pasteTakesTheTextUpToItsFirstLineBreak_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("taken");

        QTest::newRow("LF") << u"255\n"_s << u"255"_s;
        QTest::newRow("CR LF") << u"255\r\n"_s << u"255"_s;
        QTest::newRow("CR") << u"255\r"_s << u"255"_s;
        QTest::newRow("NEL") << u"255\u0085"_s << u"255"_s;
        QTest::newRow("line separator") << u"255\u2028"_s << u"255"_s;
        QTest::newRow("paragraph separator") << u"255\u2029"_s << u"255"_s;
        QTest::newRow("several lines, blanks kept") << u" 2 5\n6\r\n7"_s << u" 2 5"_s;
        QTest::newRow("break first: nothing") << u"\n255"_s << QString();
        QTest::newRow("no break: all, tab and form feed too") << u"2\t5\f5"_s << u"2\t5\f5"_s;
    }

    void pasteTakesTheTextUpToItsFirstLineBreak()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, taken);

        QApplication::clipboard()->setText(pasted);
        field_->setText(QStringLiteral("old"));
        field_->selectAll();
        QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field_->text(), taken);
        QCOMPARE(field_->cursorPosition(), taken.size());
    }

    void everyWayOfPastingTakesOneLine_data()
    {
        QTest::addColumn<std::function<void(EditPeer&)>>("paste");
        QTest::addColumn<QString>("field");

        // "ab" with the caret between the letters; a drop goes where it lands.
        QTest::newRow("Ctrl+V") << std::function<void(EditPeer&)>([](EditPeer& field) {
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        }) << QStringLiteral("a255b");
        QTest::newRow("Shift+Insert") << std::function<void(EditPeer&)>([](EditPeer& field) {
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        }) << QStringLiteral("a255b");
        QTest::newRow("context menu") << std::function<void(EditPeer&)>(PasteWithMenu) << u"a255b"_s;
        QTest::newRow("drop") << std::function<void(EditPeer&)>([](EditPeer& field) {
            QVERIFY(Drop(field, QApplication::clipboard()->text()));
        }) << QStringLiteral("ab255");
    }

    void everyWayOfPastingTakesOneLine()
    {
        QFETCH(std::function<void(EditPeer&)>, paste);
        QFETCH(QString, field);

        QApplication::clipboard()->setText(QStringLiteral("255\r\n256\r\n"));
        field_->setText(QStringLiteral("ab"));
        field_->setCursorPosition(1);
        paste(*field_);
        QCOMPARE(field_->text(), field);
    }

    // Qt's paste is an undo step of its own, between the typing before and
    // after it; a cut line must be one too.
    void pasteIsAnUndoStepOfItsOwn_data()
    {
        QTest::addColumn<QString>("pasted");

        QTest::newRow("without a line break, as Qt pastes") << u"34"_s;
        QTest::newRow("cut at its line break") << u"34\n5"_s;
    }

    void pasteIsAnUndoStepOfItsOwn()
    {
        QFETCH(QString, pasted);

        field_->clear();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClicks(field_.get(), QStringLiteral("12"));
        QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(field_.get(), QStringLiteral("6"));
        QCOMPARE(field_->text(), QStringLiteral("12346"));

        QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("1234"));
        QTest::keyClick(field_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("12"));
        field_->redo();
        QCOMPARE(field_->text(), QStringLiteral("1234"));
    }

    void pastedLineReplacesTheSelectionAndUndoRestoresIt()
    {
        field_->setText(QStringLiteral("a16b"));
        field_->setSelection(1, 2);
        QApplication::clipboard()->setText(QStringLiteral("255\n"));
        QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("a255b"));
        field_->undo();
        QCOMPARE(field_->text(), QStringLiteral("a16b"));
    }

    // Nothing came: an owner that went away or timed out leaves no text.
    void emptyClipboardKeepsTextAndSelection()
    {
        QApplication::clipboard()->clear();
        field_->setText(QStringLiteral("a16b"));
        field_->setSelection(1, 2);
        QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
        PasteWithMenu(*field_);
        QCOMPARE(field_->text(), QStringLiteral("a16b"));
        QCOMPARE(field_->selectedText(), QStringLiteral("16"));
    }

    void pasteUpToTheBoundGoesInAndPastItIsRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("selected"); // "12345" selected, else the caret after it
        QTest::addColumn<QString>("refusal");

        const QString refused = QStringLiteral("Der Text wird nicht eingefügt: Er ist ");
        const QString bound = QStringLiteral("das Feld fasst höchstens 32.767 Zeichen.");
        QTest::newRow("replacing the selection: exactly the bound")
            << QString(32767, u'9') << true << QString();
        QTest::newRow("replacing the selection: one past")
            << QString(32768, u'9') << true << refused + u"32.768 Zeichen lang, "_s + bound;
        QTest::newRow("after the text: exactly the bound") << QString(32762, u'9') << false << QString();
        QTest::newRow("after the text: one past")
            << QString(32763, u'9') << false
            << refused + u"32.763 Zeichen lang, mit dem Text im Feld wären es 32.768, "_s + bound;
        QTest::newRow("only the first line counts") << QString(32767, u'9') + u"\n1"_s << true << QString();
        QTest::newRow("40M characters")
            << QString(40'000'000, u'7') << true << refused + u"40.000.000 Zeichen lang, "_s + bound;
    }

    void pasteUpToTheBoundGoesInAndPastItIsRefused()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, selected);
        QFETCH(QString, refusal);

        ModalBoxProbe probe;
        QApplication::clipboard()->setText(pasted);
        field_->setText(QStringLiteral("12345"));
        selected ? field_->selectAll() : field_->end(false);
        QTest::keyClick(field_.get(), Qt::Key_V, Qt::ControlModifier);
        if (refusal.isEmpty()) {
            QCOMPARE(field_->text().size(), 32767);
            QTest::qWait(0);
            QVERIFY(probe.Boxes().isEmpty());
            return;
        }
        // Shown once the paste has ended, from the event queue: a missing box fails at once.
        QTest::qWait(0);
        QCOMPARE(probe.Boxes().size(), 1);
        QCOMPARE(probe.Boxes()[0].caption, QCoreApplication::applicationName());
        QVERIFY2(probe.Boxes()[0].texts.contains(refusal), qPrintable(probe.Boxes()[0].texts.join(u'|')));
        QCOMPARE(field_->text(), QStringLiteral("12345"));
        QCOMPARE(field_->hasSelectedText(), selected);
    }

    void everyWayInRefusesPastTheBound_data()
    {
        QTest::addColumn<PasteWay>("paste");

        QTest::newRow("Shift+Insert")
            << PasteWay([](EditPeer& field) { QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier); });
        QTest::newRow("context menu") << PasteWay(PasteWithMenu);
        QTest::newRow("drop") << PasteWay(
            [](EditPeer& field) { QVERIFY(!Drop(field, QString(32766, u'7'))); });
    }

    void everyWayInRefusesPastTheBound()
    {
        QFETCH(PasteWay, paste);

        ModalBoxProbe probe;
        QApplication::clipboard()->setText(QString(32766, u'7'));
        field_->setText(QStringLiteral("ab"));
        field_->setCursorPosition(1);
        paste(*field_);
        // Shown once the paste has ended, from the event queue: a missing box fails at once.
        QTest::qWait(0);
        QCOMPARE(probe.Boxes().size(), 1);
        QCOMPARE(field_->text(), QStringLiteral("ab"));
    }

    void typingStopsAtTheBound()
    {
        field_->setText(QString(32766, u'7'));
        field_->end(false);
        QTest::keyClicks(field_.get(), QStringLiteral("89"));
        QCOMPARE(field_->text(), QString(32766, u'7') + u'8');
    }

    // As X gives the keys: Alt with Alt's modifier, AltGr without it (or, on
    // Windows, as Ctrl+Alt); the text is what the key would type.
    void altDoesNotTypeAndAltGrDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");

        const QString kept = QStringLiteral("FF");
        QTest::newRow("Alt+D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::AltModifier) << u"d"_s << kept;
        QTest::newRow("Alt+Shift+D") << int(Qt::Key_D) << (Qt::AltModifier | Qt::ShiftModifier) << u"D"_s
                                     << kept;
        QTest::newRow("Alt+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier) << u"5"_s << kept;
        QTest::newRow("Alt+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::AltModifier) << u" "_s
                                   << kept;
        QTest::newRow("AltGr+Q as xcb gives it")
            << int(Qt::Key_At) << Qt::KeyboardModifiers() << u"@"_s << u"@"_s;
        QTest::newRow("AltGr+Q with the group switch")
            << int(Qt::Key_At) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << u"@"_s << u"@"_s;
        QTest::newRow("AltGr+Q as Ctrl+Alt")
            << int(Qt::Key_At) << (Qt::ControlModifier | Qt::AltModifier) << u"@"_s << u"@"_s;
        QTest::newRow("Alt+Backspace: Qt's undo")
            << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::AltModifier) << u"\b"_s << QString();
    }

    void altDoesNotTypeAndAltGrDoes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, field);

        field_->clear();
        QTest::keyClicks(field_.get(), QStringLiteral("FF"));
        field_->selectAll();
        Key(*field_, Qt::Key(key), modifiers, text);
        QCOMPARE(field_->text(), field);
    }

    void shiftF10OpensTheContextMenuAtTheCaret()
    {
        field_->setText(QStringLiteral("255"));
        field_->setCursorPosition(1);
        QTest::keyClick(field_.get(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = field_->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QTRY_VERIFY(menu->isVisible());
        const QPoint caret = field_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QCOMPARE(menu->pos(), field_->mapToGlobal(caret));
        QStringList entries;
        for (const QAction* entry : menu->actions()) {
            entries << entry->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        QVERIFY2(entries.contains(u"Einfügen"_s) && entries.contains(u"Alles auswählen"_s),
                 qPrintable(entries.join(u'|')));
        menu->close();
        QCOMPARE(field_->text(), QStringLiteral("255"));
    }

    // OnChange runs after each change of the text, by the user or by the program, with the new text in the
    // field and the field as its sender; the same text set again is no change.
    void onChangeFollowsEachChange()
    {
        QStringList seen;
        field_->Control().OnChange = [this, &seen](TObject* sender) {
            QCOMPARE(sender, &field_->Control());
            seen += QString::fromStdString(field_->Control().Text());
        };
        field_->Control().SetText("12");
        QTest::keyClick(field_.get(), Qt::Key_End);
        QTest::keyClick(field_.get(), Qt::Key_3);
        field_->Control().SetText("123");
        QTest::keyClick(field_.get(), Qt::Key_End);
        QTest::keyClick(field_.get(), Qt::Key_Backspace);
        QCOMPARE(seen.join(u'|'), u"12|123|12"_s);
    }

    void onChangeThatThrowsShowsTheBoxAndTheChangeStays_data()
    {
        QTest::addColumn<std::function<void(EditPeer&)>>("change");

        QTest::newRow("typed") << std::function<void(EditPeer&)>([](EditPeer& field) {
            QTest::keyClick(&field, Qt::Key_End);
            QTest::keyClick(&field, Qt::Key_7);
        });
        QTest::newRow("pasted") << std::function<void(EditPeer&)>([](EditPeer& field) {
            QApplication::clipboard()->setText(u"7"_s);
            QTest::keyClick(&field, Qt::Key_End);
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::newRow("set by the program") << std::function<void(EditPeer&)>(
            [](EditPeer& field) { field.Control().SetText(field.Control().Text() + "7"); });
    }

    // Each change from the event loop, as the user's come: what the handler throws is shown in a box of its
    // own and goes no further, the loop carries on, and the field keeps the change.
    void onChangeThatThrowsShowsTheBoxAndTheChangeStays()
    {
        QFETCH(std::function<void(EditPeer&)>, change);

        field_->setText(u"1"_s);
        field_->Control().OnChange = [this](TObject* /*sender*/) {
            throw Exception("Abgelehnt: " + field_->Control().Text());
        };
        ModalBoxProbe probe;
        for (const QString& text : {u"17"_s, u"177"_s}) {
            const qsizetype boxes = probe.Boxes().size();
            QTimer::singleShot(0, field_.get(), [this, &change] { change(*field_); });
            QTRY_COMPARE(probe.Boxes().size(), boxes + 1);
            QVERIFY2(probe.Boxes().back().texts.contains(u"Abgelehnt: "_s + text + u'.'),
                     qPrintable(probe.Boxes().back().texts.join(u'|')));
            QCOMPARE(field_->text(), text);
        }
    }

    // Leaving a field drops its selection without reporting it, through Qt's private line control, which
    // only its class name finds: a Qt that renames the class fails here first.
    void leavingDropsTheSelectionUnreported()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new EditPeer(&window);
        layout->addWidget(field);
        layout->addWidget(new EditPeer(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QList<QObject*> children = field->children();
        QVERIFY2(std::any_of(children.cbegin(), children.cend(),
                             [](const QObject* child) { return child->inherits("QWidgetLineControl"); }),
                 "Qt's line edit holds no QWidgetLineControl");

        field->setText(u"255"_s);
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        int reports = 0;
        connect(field, &QLineEdit::selectionChanged, this, [&reports] { ++reports; });
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(reports, 0);
    }

private:
    std::unique_ptr<EditPeer> field_;
};

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::EditPeerTest)
#include "EditPeerTest.moc"
