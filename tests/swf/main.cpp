// The SWF tests draw with QPainter and time playback on a Qt event loop.

#include "media/numeric_locale.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    media::useCNumericLocale();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
