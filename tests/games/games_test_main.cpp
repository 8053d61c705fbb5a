// Screen tests run offscreen with one QApplication for the whole executable.
#include <gtest/gtest.h>

#include <QApplication>

#include "media/numeric_locale.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    media::useCNumericLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
