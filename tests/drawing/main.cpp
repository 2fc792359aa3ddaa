// Tests of the pictures: fonts need a QGuiApplication; numbers are written with
// a decimal comma as under Croatian regional settings. With
// NOSTREL_TEST_BEZ_APLIKACIJE set the binary runs without one, to show how a
// picture fails there.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

#include "Brojevi.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> aplikacija;
    if (!qEnvironmentVariableIsSet("NOSTREL_TEST_BEZ_APLIKACIJE"))
        aplikacija = std::make_unique<QGuiApplication>(argc, argv);
    PostaviDecimalniSeparator(',');
    return RUN_ALL_TESTS();
}
