// The listening tests run under a Qt event loop: players report on the GUI thread.

#include "media/numeric_locale.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the screens are widgets
    media::useCNumericLocale();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
