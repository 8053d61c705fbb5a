#include <gtest/gtest.h>
#include "text/convert3.h"
TEST(Smoke, Empty) { EXPECT_EQ(text::Convert3(""), ""); }
