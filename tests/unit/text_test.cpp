#include "platform/text.h"

#include <gtest/gtest.h>

TEST(Text, FixedPadsAndCuts) {
    EXPECT_EQ(text::fixed30("Milk"), "Milk" + std::string(26, ' '));
    EXPECT_EQ(text::fixed30(std::string(31, 'x')), std::string(30, 'x'));
}
