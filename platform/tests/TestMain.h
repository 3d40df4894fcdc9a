#pragma once

#include <QTest>

#include "platform/TApplication.h"

// Like QTEST_MAIN, but with the program's own application object, so the
// tests see its error boundary, title and translations.
#define ZELVANO_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        zelvano::TApplication application(argc, argv);                                                       \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
