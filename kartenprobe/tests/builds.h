// The tests of the window that both programs share run on both builds'
// windows: kartenrichter's, given the scoring's handlers, and kartengeber's,
// given none. A test object takes the handlers its windows are given.
//
//   KARTENPROBE_TEST_MAIN(WindowTest)
#pragma once

#include "kartenprobe/window.h"

#include "common/start.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace builds {

template <class Test>
int Run(int argc, char** argv)
{
    QApplication application(argc, argv);
    common::StartApplication();
    int status = 0;
    for (const auto& [program, knoepfe] : {std::pair{"kartenrichter", kartenprobe::TForm1::kBewertung},
                                           std::pair{"kartengeber", kartenprobe::Knoepfe{}}}) {
        std::printf("The window of %s\n", program);
        Test test(knoepfe);
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

} // namespace builds

#define KARTENPROBE_TEST_MAIN(TestObject)                                                                              \
    int main(int argc, char** argv) { return builds::Run<TestObject>(argc, argv); }
