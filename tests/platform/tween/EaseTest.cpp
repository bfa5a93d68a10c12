/*
 * Pins down the easing curves as functions of a progress t. The curves are walked by number to
 * check their exact ends; single points, symmetry, steady rise and the swing of punch are then
 * checked for the curves they apply to. The ends are compared without tolerance, whereas inner
 * points allow for float rounding. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Ease.h"

using nk::Ease;

namespace {

// Casting each number from 0 up to the count relies on the enumerators being numbered without
// gaps, so a curve added to both the enumeration and the count is covered at once.
std::vector<Ease> allEases() {
    std::vector<Ease> eases;
    for (int e = 0; e < nk::kEaseCount; ++e) eases.push_back(Ease(e));
    return eases;
}

}  // namespace

TEST(Ease, EveryCurveButPunchStartsExactlyAtZeroAndEndsExactlyAtOne) {
    for (Ease e : allEases()) {
        SCOPED_TRACE(nk::easeName(e));
        EXPECT_EQ(nk::evaluateEase(e, 0), 0.0f);
        EXPECT_EQ(nk::evaluateEase(e, 1), e == Ease::punch ? 0.0f : 1.0f);
        // Outside 0..1 a curve holds its nearer end.
        EXPECT_EQ(nk::evaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(nk::evaluateEase(e, 1.5f), nk::evaluateEase(e, 1));
    }
}

TEST(Ease, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Values can be worked by hand: easeOutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and easeInBounce
    // at 0.5 is one minus easeOutBounce there, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::linear, 0.5f, 0.5f},
        {Ease::easeInQuad, 0.5f, 0.25f},
        {Ease::easeOutQuad, 0.5f, 0.75f},
        {Ease::easeInOutQuad, 0.25f, 0.125f},
        {Ease::easeInCubic, 0.5f, 0.125f},
        {Ease::easeOutQuint, 0.5f, 0.96875f},
        {Ease::easeInSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::easeOutExpo, 0.5f, 0.96875f},
        {Ease::easeInExpo, 0.5f, 0.03125f},
        {Ease::easeOutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::easeOutBounce, 0.5f, 0.765625f},
        {Ease::easeOutBounce, 1.0f, 1.0f},
        {Ease::easeInBounce, 0.5f, 0.234375f},
        {Ease::easeOutBack, 0.5f, 1.0876975f},  // overshoots by the classic 1.70158
        {Ease::easeInBack, 0.5f, -0.0876975f},
        {Ease::easeOutElastic, 0.5f, 1.015625f},  // 2^-5 * sin(150 degrees) past the end
        {Ease::easeInElastic, 0.5f, -0.015625f},
        {Ease::spring, 0.5f, 1.0510160f},
        {Ease::punch, 0.075f, std::exp2(-0.75f)},  // the first peak, a quarter of the 0.3 period in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nk::easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(nk::evaluateEase(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    const Ease inOut[] = {Ease::easeInOutQuad,   Ease::easeInOutCubic, Ease::easeInOutQuart, Ease::easeInOutQuint,
                          Ease::easeInOutSine,   Ease::easeInOutExpo,  Ease::easeInOutCirc,  Ease::easeInOutBounce,
                          Ease::easeInOutBack,   Ease::easeInOutElastic};
    for (Ease e : inOut) {
        SCOPED_TRACE(nk::easeName(e));
        for (int i = 1; i < 100; ++i) {
            const float t = float(i) / 100;
            // A point and its mirror must add up to one: easeInOutQuad gives 0.125 at 0.25, so it
            // must give 0.875 at 0.75.
            EXPECT_NEAR(nk::evaluateEase(e, t) + nk::evaluateEase(e, 1 - t), 1.0f, 1e-5f) << "t " << t;
        }
    }
}

TEST(Ease, CurvesWithoutOvershootRiseSteadilyWithinZeroToOne) {
    for (Ease e : allEases()) {
        // The cut goes by number, so a curve numbered from spring on is not checked for steady
        // rise.
        if (e >= Ease::spring) continue;  // spring, bounce, back, elastic and punch swing past their ends
        SCOPED_TRACE(nk::easeName(e));
        float previous = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float v = nk::evaluateEase(e, float(i) / 1000);
            EXPECT_GE(v, previous - 1e-6f) << "t " << float(i) / 1000;
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
}

TEST(Ease, PunchSwingsBothWaysAndDiesOut) {
    float low = 0, high = 0;
    for (int i = 1; i < 100; ++i) {
        const float v = nk::evaluateEase(Ease::punch, float(i) / 100);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GT(high, 0.5f);
    EXPECT_LT(low, -0.1f);
    // Punch is exactly zero at t 1 in any case, so a point just before it shows that the swing
    // itself has faded by then.
    EXPECT_LT(std::abs(nk::evaluateEase(Ease::punch, 0.99f)), 1e-3f);
}

TEST(Ease, NamesFollowTheNumberedOrder) {
    EXPECT_STREQ(nk::easeName(Ease::easeInQuad), "easeInQuad");
    EXPECT_STREQ(nk::easeName(Ease::easeOutBounce), "easeOutBounce");
    EXPECT_STREQ(nk::easeName(Ease::punch), "punch");
    EXPECT_EQ(int(Ease::linear), 21);
    EXPECT_EQ(nk::kEaseCount, 33);
}
