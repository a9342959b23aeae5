#include <gtest/gtest.h>
TEST(Smoke, BuildsAndRuns) { SUCCEED(); }
