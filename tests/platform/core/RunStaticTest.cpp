/*
 * Checks that one resetAll call returns RunStatic values of different types to what they were
 * constructed with, though the call names none of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RunStatic.h"

namespace {

nk::RunStatic<int> chosenShape{1};
nk::RunStatic<std::string> nextScene{"MainMenu"};

TEST(RunStatic, ResetAllPutsEveryStaticBackToItsFirstValue) {
    chosenShape = 4;
    nextScene = "FryScene";
    EXPECT_EQ(int(chosenShape), 4);
    EXPECT_EQ(nextScene, "FryScene");

    nk::RunStatics::resetAll();
    EXPECT_EQ(int(chosenShape), 1);
    EXPECT_EQ(nextScene, "MainMenu");
    EXPECT_FALSE(nextScene.empty());  // the value's own calls read through
}

}  // namespace
