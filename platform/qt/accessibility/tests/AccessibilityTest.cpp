// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/accessibility/WidgetAccessible.h"
#include "platform/qt/accessibility/tests/TestScreens.h"

namespace zelvano {

// A class of the program's own, and one derived from it, for the interfaces given by class.
class Probe : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class DerivedProbe : public Probe {
    Q_OBJECT

public:
    using Probe::Probe;
};

// Makes a widget in window, for a row of a table.
using MakeWidget = QWidget* (*)(QWidget* window);

} // namespace zelvano

Q_DECLARE_METATYPE(zelvano::MakeWidget)

namespace zelvano {
using namespace Qt::StringLiterals;

namespace {

// Returns the role by its name.
QString Role(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Returns how the interface of widget names it, its role and the objects it labels, as one line to compare.
QString Described(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return u"no interface"_s;
    }
    QStringList labelled;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Labelled)) {
        labelled << other->object()->objectName();
    }
    return u"%1 '%2'%3"_s.arg(Role(accessible->role()), accessible->text(QAccessible::Name),
                              labelled.isEmpty() ? QString() : u" labels "_s + labelled.join(u','));
}

} // namespace

// What the room gives Qt's widgets beyond Qt's own interfaces, and the boxes it reports, on two screens of
// different scale.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GiveStockInterfaces();
        QVERIFY2(!TestScreens().isEmpty(), "runs on the screens tests/CMakeLists.txt writes");
        for (const TestScreen& screen : TestScreens()) {
            QCOMPARE(screen.screen->devicePixelRatio(), screen.factor);
        }
    }

    void rolesAndNames_data()
    {
        QTest::addColumn<MakeWidget>("make");
        QTest::addColumn<QString>("described");

        QTest::newRow("label: its text")
            << MakeWidget([](QWidget* w) -> QWidget* { return new QLabel(u"Hexadezimal"_s, w); })
            << Role(QAccessible::StaticText) + u" 'Hexadezimal'"_s;
        QTest::newRow("label without a field: its ampersand as shown")
            << MakeWidget([](QWidget* w) -> QWidget* { return new QLabel(u"Fish && Chips"_s, w); })
            << Role(QAccessible::StaticText) + u" 'Fish && Chips'"_s;
        QTest::newRow("label of a field: without its mark, the field labelled")
            << MakeWidget([](QWidget* w) -> QWidget* {
                   auto* label = new QLabel(u"&Dezimal"_s, w);
                   auto* field = new QLineEdit(w);
                   field->setObjectName(u"field"_s);
                   label->setBuddy(field);
                   return label;
               })
            << Role(QAccessible::StaticText) + u" 'Dezimal' labels field"_s;
        QTest::newRow("label of rich text: the text shown")
            << MakeWidget([](QWidget* w) -> QWidget* { return new QLabel(u"<b>000FF</b> &amp; mehr"_s, w); })
            << Role(QAccessible::StaticText) + u" '000FF & mehr'"_s;
        QTest::newRow("label of a picture: a graphic") << MakeWidget([](QWidget* w) -> QWidget* {
            auto* label = new QLabel(w);
            label->setPixmap(QPixmap(16, 16));
            return label;
        }) << Role(QAccessible::Graphic) + u" ''"_s;
        QTest::newRow("push button: its text without the mark") << MakeWidget([](QWidget* w) -> QWidget* {
            return new QPushButton(u"dez - &Zahl umwandeln"_s, w);
        }) << Role(QAccessible::Button) + u" 'dez - Zahl umwandeln'"_s;
        QTest::newRow("push button named by the program") << MakeWidget([](QWidget* w) -> QWidget* {
            auto* button = new QPushButton(u"&OK"_s, w);
            button->setAccessibleName(u"Bestätigen"_s);
            return button;
        }) << Role(QAccessible::Button) + u" 'Bestätigen'"_s;
        QTest::newRow("popup menu") << MakeWidget([](QWidget* w) -> QWidget* { return new QMenu(w); })
                                    << Role(QAccessible::PopupMenu) + u" ''"_s;
        QTest::newRow("plain widget")
            << MakeWidget([](QWidget* w) { return new QWidget(w); }) << Role(QAccessible::Client) + u" ''"_s;
        QTest::newRow("scroll area") << MakeWidget([](QWidget* w) -> QWidget* { return new QScrollArea(w); })
                                     << Role(QAccessible::Client) + u" ''"_s;
        QTest::newRow("button box: a group") << MakeWidget([](QWidget* w) -> QWidget* {
            return new QDialogButtonBox(QDialogButtonBox::Ok, w);
        }) << Role(QAccessible::Grouping) + u" ''"_s;
        QTest::newRow("role given, for a plain widget") << MakeWidget([](QWidget* w) {
            auto* form = new QWidget(w);
            GiveRole(*form, QAccessible::Window);
            return form;
        }) << Role(QAccessible::Window) + u" ''"_s;
        QTest::newRow("role given wins over the class's") << MakeWidget([](QWidget* w) -> QWidget* {
            // Before its text: a label's text names it.
            auto* label = new QLabel(w);
            GiveRole(*label, QAccessible::Notification);
            label->setText(u"Hinweis"_s);
            return label;
        }) << Role(QAccessible::Notification) + u" ''"_s;
    }

    void rolesAndNames()
    {
        QFETCH(MakeWidget, make);
        QFETCH(QString, described);
        QWidget window;
        QCOMPARE(Described(make(&window)), described);
    }

    // The interface given for a class serves its subclasses; nullptr leaves the object to the next class's.
    void interfaceGivenByClass()
    {
        static const auto chart = [](QObject* object) -> QAccessibleInterface* {
            return object->property("leftToQt").toBool()
                       ? nullptr
                       : new WidgetAccessible(static_cast<QWidget*>(object), QAccessible::Chart);
        };
        GiveInterface("zelvano::Probe", chart);
        QWidget window;
        auto* probe = new Probe(&window);
        auto* derived = new DerivedProbe(&window);
        auto* leftToQt = new Probe(&window);
        leftToQt->setProperty("leftToQt", true);
        QCOMPARE(Described(probe), Role(QAccessible::Chart) + u" ''"_s);
        QCOMPARE(Described(derived), Role(QAccessible::Chart) + u" ''"_s);
        QCOMPARE(Described(leftToQt), Role(QAccessible::Client) + u" ''"_s);

        GiveInterface("zelvano::Probe", [](QObject* object) -> QAccessibleInterface* {
            return new WidgetAccessible(static_cast<QWidget*>(object), QAccessible::Clock);
        });
        QCOMPARE(Described(new Probe(&window)), Role(QAccessible::Clock) + u" ''"_s);
    }

    // Press as its first action, while it can be pressed; its states as the button shows them.
    void pushButtonPressesAndTellsItsState()
    {
        QWidget window;
        auto* button = new QPushButton(u"&Umwandeln"_s, &window);
        button->setShortcut(QKeySequence(u"Ctrl+U"_s));
        button->setDefault(true);
        button->setCheckable(true);
        button->setChecked(true);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QAccessible::State state = accessible->state();
        QVERIFY(state.defaultButton && state.checkable && state.checked && !state.pressed);
        QCOMPARE(accessible->text(QAccessible::Accelerator), u"Ctrl+U"_s);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{u"Ctrl+U"_s});
        button->setDown(true);
        QVERIFY(accessible->state().pressed);
        button->setDown(false);

        QSignalSpy clicked(button, &QPushButton::clicked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(clicked.size(), 1);
        button->setEnabled(false);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void boxesInTheScreensPixels_data() { AddScreenRows(); }

    // Every stock interface's box as a magnifier must show it, and what a point there finds: the screen's
    // pixels, where Qt's bridge hands on its own.
    void boxesInTheScreensPixels()
    {
        QFETCH(int, screen);
        const TestScreen on = TestScreens().at(screen);
        QWidget window;
        GiveRole(window, QAccessible::Window);
        window.setScreen(on.screen);
        window.setGeometry(QRect(on.corner + QPoint(20, 40), QSize(300, 160)));
        const QList<QWidget*> controls = {new QLabel(u"Dezimal"_s, &window),
                                          new QPushButton(u"OK"_s, &window),
                                          new QWidget(&window),
                                          new QScrollArea(&window),
                                          new QDialogButtonBox(QDialogButtonBox::Ok, &window),
                                          new QWidget(&window)};
        GiveRole(*controls.last(), QAccessible::Notification);
        for (int i = 0; i < controls.size(); ++i) {
            controls[i]->setGeometry((i % 3) * 100, (i / 3) * 80 + 2, 96, 74);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), on.screen);

        QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(form->rect(), on.Exact(QRect(window.mapToGlobal(QPoint()), window.size())));
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            const QRect box = accessible->rect();
            const char* name = control->metaObject()->className();
            QVERIFY2(box == on.Exact(QRect(control->mapToGlobal(QPoint()), control->size())), name);
            for (const QPoint& point : {box.topLeft(), box.center(), box.bottomRight()}) {
                QVERIFY2(form->childAt(point.x(), point.y()) == accessible, name);
            }
        }
        controls.first()->hide();
        QVERIFY(QAccessible::queryAccessibleInterface(controls.first())->rect().isEmpty());
    }

    // Qt's boxes are of fractional pixels wherever text is laid out: neighbours in Qt's pixels are neighbours
    // in the screen's, without a gap or an overlap, and a point in the screen's pixels finds the box that
    // holds it.
    void screenPixelsTileAndPointsFindTheirBox_data() { boxesInTheScreensPixels_data(); }

    void screenPixelsTileAndPointsFindTheirBox()
    {
        QFETCH(int, screen);
        const TestScreen on = TestScreens().at(screen);
        QWidget window;
        window.setScreen(on.screen);
        window.setGeometry(QRect(on.corner + QPoint(20, 40), QSize(200, 100)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPointF origin = QPointF(on.corner) + QPointF(31, 57);

        // Character boxes as a line of text gives them, the first one at the origin.
        const qreal edges[] = {0, 0.4, 1, 2.7, 3, 4.5, 6.25, 7, 8.5, 11};
        QRect first;
        QRect before;
        for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
            const QRectF logical(origin + QPointF(edges[i], 0), QSizeF(edges[i + 1] - edges[i], 1));
            const QRect box = ScreenPixels(window, logical);
            if (i == 0) {
                first = box;
            } else {
                QVERIFY2(box.left() == before.right() + 1 && box.top() == before.top() &&
                             box.bottom() == before.bottom(),
                         qPrintable(u"%1 to %2"_s.arg(edges[i]).arg(edges[i + 1])));
            }
            before = box;
        }
        const QRect whole = ScreenPixels(window, QRectF(origin, QSizeF(11, 1)));
        QCOMPARE(whole, first.united(before));

        // Each screen pixel of a box of whole Qt pixels finds it; its neighbours outside it do not.
        for (const QRect& logical :
             {QRect(origin.toPoint(), QSize(1, 1)), QRect(origin.toPoint(), QSize(3, 2)),
              QRect(origin.toPoint() + QPoint(1, 1), QSize(2, 3)), QRect(on.corner, QSize(2, 2))}) {
            const QRect box = ScreenPixels(window, QRectF(logical));
            QStringList wrong;
            for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
                for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
                    const QPoint back = FromScreenPixels(window, QPoint(x, y));
                    if (logical.contains(back) != box.contains(x, y)) {
                        wrong << u"(%1,%2) to (%3,%4)"_s.arg(x).arg(y).arg(back.x()).arg(back.y());
                    }
                }
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(u"box %1,%2 %3x%4: "_s.arg(logical.x())
                                                     .arg(logical.y())
                                                     .arg(logical.width())
                                                     .arg(logical.height()) +
                                                 wrong.join(u", "_s)));
        }
    }

    void mnemonicMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << u"Binär"_s << u"Binär"_s;
        QTest::newRow("a mark") << u"&Dezimal"_s << u"Dezimal"_s;
        QTest::newRow("a mark inside") << u"dez - &Zahl umwandeln"_s << u"dez - Zahl umwandeln"_s;
        QTest::newRow("an ampersand written twice") << u"Fish && Chips"_s << u"Fish & Chips"_s;
        QTest::newRow("a doubled one before a mark") << u"&&&x"_s << u"&x"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void mnemonicMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(WithoutMnemonicMarks(text), shown);
    }

    // Where no tool listens, as here, nothing is made; the notification itself shows nothing and takes no
    // focus, and says each text afresh, the same one too.
    void announcement()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QVERIFY(!QAccessible::isActive());
        Announce(window, u"Hexadezimal 000FF"_s);
        QVERIFY(window.findChild<QWidget*>(u"announcement"_s) == nullptr);

        ShowAnnouncement(window, u"<b>Hexadezimal</b> 000FF"_s);
        auto* note = window.findChild<QWidget*>(u"announcement"_s);
        QVERIFY(note != nullptr);
        QVERIFY(note->isVisible());
        QCOMPARE(note->size(), QSize(0, 0));
        QCOMPARE(QApplication::focusWidget(), field);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(note);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->childCount(), 1);
        QCOMPARE(accessible->child(0)->role(), QAccessible::StaticText);
        QCOMPARE(accessible->child(0)->text(QAccessible::Name), u"<b>Hexadezimal</b> 000FF"_s);

        class ShowCount : public QObject {
        public:
            int shown = 0;
            bool eventFilter(QObject* /*watched*/, QEvent* event) override
            {
                shown += event->type() == QEvent::Show ? 1 : 0;
                return false;
            }
        } count;
        note->installEventFilter(&count);
        ShowAnnouncement(window, u"Binär 1"_s);
        ShowAnnouncement(window, u"Binär 1"_s);
        QCOMPARE(count.shown, 2);
        QCOMPARE(window.findChildren<QWidget*>(u"announcement"_s).size(), 1);
        QCOMPARE(accessible->childCount(), 1);
        QCOMPARE(accessible->child(0)->text(QAccessible::Name), u"Binär 1"_s);
        QCOMPARE(QApplication::focusWidget(), field);
    }
};

} // namespace zelvano

QTEST_MAIN(zelvano::AccessibilityTest)
#include "AccessibilityTest.moc"
