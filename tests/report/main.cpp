#include <QGuiApplication>
#include <gtest/gtest.h>

#include "Brojevi.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Every number of the report written as under Croatian settings.
    PostaviDecimalniSeparator(',');
    return RUN_ALL_TESTS();
}
