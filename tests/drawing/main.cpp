// Tests of the pictures: fonts need a QGuiApplication; numbers are written with
// a decimal comma as under Croatian regional settings.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "Brojevi.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacija(argc, argv);
    PostaviDecimalniSeparator(',');
    return RUN_ALL_TESTS();
}
