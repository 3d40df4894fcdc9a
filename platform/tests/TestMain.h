#pragma once

#include <QTest>
#include <QtMessageHandler>

#include "platform/TApplication.h"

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

} // namespace zelvano

// Like QTEST_MAIN, but with the program's own application object, so the
// tests see its error boundary, title and translations.
#define ZELVANO_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        zelvano::TApplication application(argc, argv);                                                       \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
