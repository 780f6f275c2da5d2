// The main of every window test: the application object and the same
// application start as the programs' (look, identity, translations,
// accessibility) before the test makes its first window.
//
//   KT_TEST_MAIN(WindowTest)
//   #include "tst_window.moc"
#pragma once

#include "common/start.h"

#include <QApplication>
#include <QTest>

#define KT_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QApplication application(argc, argv);                                                                         \
        common::StartApplication();                                                                                    \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
