#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtMessageHandler>

#include "platform/controls/TApplication.h"
#include "platform/qt/controls/TResources.h"
#include "tests/support/UnexpectedBoxGuard.h"

namespace zelvano {

// Drops the offscreen platform's complaint that it cannot size windows to
// their hints, which it makes for every fixed-size box, and passes every
// other message on. Call it from initTestCase(), after QtTest has installed
// its own handler.
inline void DropOffscreenSizeHintWarnings()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
            next(type, context, text);
        }
    });
}

// Returns whether windows get the keyboard focus, typed keys and the
// clipboard here. A Wayland compositor gives them only through a seat, and
// the headless weston that the Wayland tests run on has none.
inline bool WindowsGetFocus()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// Returns whether the window came up: active where windows get the focus,
// else exposed.
[[nodiscard]] inline bool WaitForWindowUp(QWidget* window)
{
    return WindowsGetFocus() ? QTest::qWaitForWindowActive(window) : QTest::qWaitForWindowExposed(window);
}

// Waits until the window's last frame is acknowledged, on Wayland; elsewhere returns at once. Qt 6.4's
// Wayland client frees an acknowledged frame's callback on its event thread without the lock that hiding or
// destroying the window takes (fixed in later Qt), so a window destroyed at that moment aborts the test. Qt
// delivers an update request only once no frame is pending.
inline void WaitForLastFrame(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("wayland") || handle == nullptr ||
        !window->isVisible()) {
        return;
    }
    class UpdateSeen : public QObject {
    public:
        bool seen = false;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::UpdateRequest;
            return false;
        }
    } filter;
    handle->installEventFilter(&filter);
    handle->requestUpdate();
    // A compositor that stops acknowledging frames (the window hidden by it) must not hang the test.
    static_cast<void>(QTest::qWaitFor([&filter] { return filter.seen; }, 2000));
    handle->removeEventFilter(&filter);
}

} // namespace zelvano

// Ends the test as skipped where windows get no keyboard focus; from a
// _data function, with all its rows.
#define ZELVANO_SKIP_WITHOUT_FOCUS()                                                                         \
    do {                                                                                                     \
        if (!zelvano::WindowsGetFocus()) {                                                                   \
            QSKIP("Headless weston has no keyboard: no focus, no typed keys, no clipboard");                 \
        }                                                                                                    \
    } while (false)

// Like QTEST_MAIN, but with the program's own application object, so the
// tests see its error boundary, title and translations, and with every box
// that no test expects failed at once.
#define ZELVANO_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        zelvano::TApplication application(argc, argv, zelvano::TResources{});                                \
        const zelvano::UnexpectedBoxGuard guard;                                                             \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
