// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/MenuAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/accessibility/tests/TestScreens.h"

namespace zelvano {
using namespace Qt::StringLiterals;

namespace {

// A field's context menu as the program's fields open one, in a window titled as the program's, on a screen.
struct OpenMenu {
    // Builds and shows the window but leaves the menu closed, so tests of structure alone can do
    // without Popup. The screen description is used only here and need not outlive the
    // constructor.
    explicit OpenMenu(const TestScreen& on)
    {
        GiveRole(window, QAccessible::Window);
        window.setWindowTitle(u"Zelvano"_s);
        window.setScreen(on.screen);
        window.setGeometry(QRect(on.corner + QPoint(20, 40), QSize(300, 160)));
        field->setGeometry(10, 10, 200, 24);
        undo->setShortcut(QKeySequence(u"Ctrl+Z"_s));
        // Puts the separator before copy, which fixes the indexes the tests use: 0 undo, 1
        // separator, 2 copy, 3 selectAll.
        menu->insertSeparator(copy);
        copy->setEnabled(false);
        selectAll->setCheckable(true);
        selectAll->setChecked(true);
        window.show();
    }

    // Returns whether the menu came up under the field.
    [[nodiscard]] bool Popup()
    {
        // The field's global position is wanted next, so the window has to be on the screen first.
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        // Unlike exec(), popup() returns at once, so the test goes on while the menu is open. The
        // field starts at (10, 10) in the window and is 24 high, so the menu is asked for at (10,
        // 34) in the window, the field's lower left corner.
        menu->popup(field->mapToGlobal(QPoint(0, field->height())));
        return QTest::qWaitForWindowExposed(menu);
    }

    // Declared first because the initialisers below build on each other in this order. The window
    // owns the field, the field the menu and the menu its actions, so destroying the window frees
    // them all.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QMenu* menu = new QMenu(field);
    QAction* undo = menu->addAction(u"&Rückgängig"_s);
    QAction* copy = menu->addAction(u"Ko&pieren"_s);
    QAction* selectAll = menu->addAction(u"Alles &markieren"_s);
};

QAccessibleInterface* Interface(QObject* object)
{
    // Qt makes the interface on the first query and caches it for the object, so repeated queries
    // give the same pointer and the comparisons below can go by address. Qt owns it; callers must
    // not delete it.
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// A popup menu as a screen reader reads it: inside the window it was opened for, its items as the menu shows
// them, their boxes and the points in them in the screen's pixels.
class MenuAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GiveStockInterfaces();
        // A failure here keeps Qt Test from running the other functions, which take
        // TestScreens().first() and so need a list that is not empty.
        QVERIFY2(!TestScreens().isEmpty(), "runs on the screens tests/CMakeLists.txt writes");
    }

    // The window's title is found from an item through its parents; a menu opened for no widget stays under
    // the application, as Qt puts it.
    void menuLiesInTheWindowItWasOpenedFor()
    {
        OpenMenu open(TestScreens().first());
        QAccessibleInterface* menu = Interface(open.menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        // The menu's QObject parent is the field, yet the window is expected here: the interface
        // has to skip the field.
        QCOMPARE(menu->parent(), Interface(&open.window));
        QAccessibleInterface* item = menu->child(0);
        QCOMPARE(item->parent(), menu);
        QCOMPARE(item->parent()->parent()->text(QAccessible::Name), u"Zelvano"_s);

        QMenu alone;
        QCOMPARE(Interface(&alone)->parent(), Interface(qApp));
    }

    // Made once per item; nothing past either end, and nothing for what is not an item.
    void itemsByIndex()
    {
        OpenMenu open(TestScreens().first());
        QAccessibleInterface* menu = Interface(open.menu);
        // Three actions and the separator, which counts as an item. The menu is never opened here,
        // so its items have to exist without being shown.
        QCOMPARE(menu->childCount(), 4);
        for (int index = 0; index < 4; ++index) {
            QAccessibleInterface* item = menu->child(index);
            QVERIFY(item != nullptr);
            QCOMPARE(item->object(), open.menu->actions().at(index));
            // Asking again has to give the same interface, not a second one for the same action.
            QCOMPARE(menu->child(index), item);
            QCOMPARE(menu->indexOfChild(item), index);
        }
        QVERIFY(menu->child(4) == nullptr);
        QVERIFY(menu->child(-1) == nullptr);
        QCOMPARE(menu->indexOfChild(nullptr), -1);
        // The menu itself is a valid interface but not one of its own items.
        QCOMPARE(menu->indexOfChild(menu), -1);
    }

    void itemsAsTheMenuShowsThem_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("key");
        // The states are compared as one string, so they have to be written in the order the test
        // collects them: disabled, checkable, checked, focused, invisible. An empty string means
        // that none of the five is set.
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("pressable");

        QTest::newRow("item with a shortcut: its text without the mark, the shortcut as its key")
            << 0 << u"Rückgängig"_s << QAccessible::MenuItem << u"Ctrl+Z"_s << QString() << true;
        QTest::newRow("separator: nameless, never pressed")
            << 1 << QString() << QAccessible::Separator << QString() << u"disabled"_s << false;
        QTest::newRow("disabled item")
            << 2 << u"Kopieren"_s << QAccessible::MenuItem << QString() << u"disabled"_s << false;
        QTest::newRow("checked item") << 3 << u"Alles markieren"_s << QAccessible::MenuItem << QString()
                                      << u"checkable checked"_s << true;
    }

    void itemsAsTheMenuShowsThem()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, key);
        QFETCH(QString, states);
        QFETCH(bool, pressable);

        OpenMenu open(TestScreens().first());
        QVERIFY(open.Popup());
        QAccessibleInterface* item = Interface(open.menu)->child(index);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->role(), role);
        QCOMPARE(item->text(QAccessible::Accelerator), key);
        const QAccessible::State state = item->state();
        QStringList shown;
        for (const auto& [set, what] :
             {std::pair(state.disabled, "disabled"), std::pair(state.checkable, "checkable"),
              std::pair(state.checked, "checked"), std::pair(state.focused, "focused"),
              std::pair(state.invisible, "invisible")}) {
            if (set) {
                shown << QString::fromLatin1(what);
            }
        }
        QCOMPARE(shown.join(u' '), states);
        // The item belongs to the popup's own window, not the one holding the field. The handle
        // exists because Popup has shown the menu.
        QCOMPARE(item->window(), open.menu->windowHandle());

        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions != nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        QCOMPARE(actions->actionNames(), pressable ? QStringList{press} : QStringList());
        // The shortcut is bound to the press action, so the first row expects Ctrl+Z and the rows
        // without a key expect an empty list.
        QCOMPARE(actions->keyBindingsForAction(press), key.isEmpty() ? QStringList() : QStringList{key});

        // As a click: the menu closes first, then the item runs; a separator runs nothing.
        QAction* action = open.menu->actions().at(index);
        int ran = 0;
        bool openAsItRan = false;
        connect(action, &QAction::triggered, this, [&] {
            ++ran;
            openAsItRan = open.menu->isVisible();
        });
        // Called for the separator and the disabled item too, where it has to change nothing. The
        // results are checked without spinning the event loop, so the action has to run before
        // doAction returns.
        actions->doAction(press);
        QCOMPARE(ran, pressable ? 1 : 0);
        QCOMPARE(open.menu->isVisible(), !pressable);
        // Tells something only for pressable items; for the others the slot does not run and the
        // flag keeps its initial false.
        QVERIFY(!openAsItRan);
    }

    // The item under the keyboard is the focused one, alone.
    void focusFollowsTheActiveItem()
    {
        OpenMenu open(TestScreens().first());
        QVERIFY(open.Popup());
        QAccessibleInterface* menu = Interface(open.menu);
        // Clears whatever item opening the menu may have made active, so that the check starts
        // from no focus.
        open.menu->setActiveAction(nullptr);
        QVERIFY(menu->focusChild() == nullptr);
        // The first and last items, both enabled. On the second round item 0 also has to lose the
        // focus it had on the first.
        for (int index : {0, 3}) {
            open.menu->setActiveAction(open.menu->actions().at(index));
            QCOMPARE(menu->focusChild(), menu->child(index));
            for (int other = 0; other < menu->childCount(); ++other) {
                QCOMPARE(menu->child(other)->state().focused, other == index);
            }
        }
    }

    void boxesInTheScreensPixels_data() { AddScreenRows(); }

    // Each item's box where the menu shows it, within the menu's, and every pixel of it finds that item.
    void boxesInTheScreensPixels()
    {
        QFETCH(int, screen);
        const TestScreen on = TestScreens().at(screen);
        OpenMenu open(on);
        QVERIFY(open.Popup());
        // The expected boxes below use this screen's corner and factor, so they mean nothing if
        // the menu came up on another one.
        QCOMPARE(open.menu->screen(), on.screen);
        QAccessibleInterface* menu = Interface(open.menu);
        const QRect menuBox = menu->rect();
        QCOMPARE(menuBox, on.Exact(QRect(open.menu->mapToGlobal(QPoint()), open.menu->size())));
        for (int index = 0; index < menu->childCount(); ++index) {
            QAccessibleInterface* item = menu->child(index);
            // actionGeometry counts from the menu's own corner, so the box is moved to global
            // logical coordinates before it is scaled.
            const QRect logical = open.menu->actionGeometry(open.menu->actions().at(index))
                                      .translated(open.menu->mapToGlobal(QPoint()));
            // Scales about the screen's corner, which keeps its place: with corner (1000, 0) and
            // factor 1.5, a centre at (1100, 40) goes to (1150, 60). The centre is taken in
            // floating point since QRect::center() would round it.
            const QPointF middle = (logical.toRectF().center() - on.corner) * on.factor + on.corner;
            const QRect box = item->rect();
            const QString row = u"item %1: %2,%3 %4x%5"_s.arg(index)
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height());
            QVERIFY2(menuBox.contains(box) && box.toRectF().contains(middle), qPrintable(row));
            // A pixel of slack for rounding to whole pixels: a logical width of 101 at factor 1.5
            // is 151.5, so 151 and 152 both pass.
            QVERIFY2(qAbs(box.width() - logical.width() * on.factor) <= 1 &&
                         qAbs(box.height() - logical.height() * on.factor) <= 1,
                     qPrintable(row));
            // QRect's right() and bottom() are the last pixels inside, so the loops include them.
            // As each pixel must find its own item, two boxes that share one would fail here.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    QVERIFY2(menu->childAt(x, y) == item, qPrintable(row + u" at %1,%2"_s.arg(x).arg(y)));
                }
            }
        }
        // right() + 1 is the first column outside the menu's box.
        QVERIFY(menu->childAt(menuBox.right() + 1, menuBox.top()) == nullptr);

        // Hiding the menu leaves its items in place, so child(0) is still valid, but it has no box
        // any more and reports itself invisible.
        open.menu->hide();
        QVERIFY(menu->child(0)->rect().isEmpty());
        QVERIFY(menu->child(0)->state().invisible);
    }
};

} // namespace zelvano

// Makes a QApplication, which the widgets need and which the menu opened for no widget has as its
// accessible parent.
QTEST_MAIN(zelvano::MenuAccessibleTest)
#include "MenuAccessibleTest.moc"
