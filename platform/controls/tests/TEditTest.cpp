#include "platform/controls/TEdit.h"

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

#include "tests/support/TestMain.h"

namespace zelvano {
using namespace Qt::StringLiterals;

namespace {

// Pastes with the field's context menu, as a user picks "Einfügen" there.
void PasteWithMenu(TEdit& field)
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

// Drops a text at the end of the field's text, from another program.
void Drop(TEdit& field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF end(field.width() - 3, field.height() / 2.0);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

class TEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }

    void init()
    {
        field_ = std::make_unique<TEdit>();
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
        QTest::addColumn<std::function<void(TEdit&)>>("paste");
        QTest::addColumn<QString>("field");

        // "ab" with the caret between the letters; a drop goes where it lands.
        QTest::newRow("Ctrl+V") << std::function<void(TEdit&)>([](TEdit& field) {
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        }) << QStringLiteral("a255b");
        QTest::newRow("Shift+Insert") << std::function<void(TEdit&)>([](TEdit& field) {
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        }) << QStringLiteral("a255b");
        QTest::newRow("context menu") << std::function<void(TEdit&)>(PasteWithMenu) << u"a255b"_s;
        QTest::newRow("drop") << std::function<void(TEdit&)>([](TEdit& field) {
            Drop(field, QApplication::clipboard()->text());
        }) << QStringLiteral("ab255");
    }

    void everyWayOfPastingTakesOneLine()
    {
        QFETCH(std::function<void(TEdit&)>, paste);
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

private:
    std::unique_ptr<TEdit> field_;
};

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::TEditTest)
#include "TEditTest.moc"
