/*
 * Computes the progress value of a tween for a given ease curve and share of its time.
 * evaluateEase answers the two ends itself and passes the open range between them to evaluate,
 * which picks the curve's formula. The shared shapes (bounce, elastic, power) have helpers, and
 * the in-out curves run two half-size halves that meet at 0.5. The work is done in double and
 * narrowed to float at the end. Several formulas rely on t staying inside 0..1, so evaluate should
 * be reached through evaluateEase.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace nk {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.3 * 1.5;  // the in-out curve spreads one period over both halves

// Four parabolas of equal steepness. k is 2.75 squared, so the first reaches 1 at t = 1/2.75; each
// later one is centred on its own span and raised so that it meets 1 at both edges. At t = 0.5 the
// second gives 7.5625 * 0.04545² + 0.75 = 0.7656.
double outBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double inBounce(double t) { return 1 - outBounce(1 - t); }

// Amplitude 1, so the phase shift is a quarter period.
double inElastic(double t, double period) {
    t -= 1;
    return -std::exp2(10 * t) * std::sin((t - period / 4) * 2 * kPi / period);
}

double outElastic(double t, double period) {
    return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// In-out of a power curve: the in curve on the first half, its mirror on the second.
double inOutPower(double t, int power) {
    // With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

double evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::easeInQuad: return t * t;
        case Ease::easeOutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::easeInOutQuad: return inOutPower(t, 2);
        case Ease::easeInCubic: return t * t * t;
        case Ease::easeOutCubic: return 1 - std::pow(1 - t, 3);
        case Ease::easeInOutCubic: return inOutPower(t, 3);
        case Ease::easeInQuart: return std::pow(t, 4);
        case Ease::easeOutQuart: return 1 - std::pow(1 - t, 4);
        case Ease::easeInOutQuart: return inOutPower(t, 4);
        case Ease::easeInQuint: return std::pow(t, 5);
        case Ease::easeOutQuint: return 1 - std::pow(1 - t, 5);
        case Ease::easeInOutQuint: return inOutPower(t, 5);
        case Ease::easeInSine: return 1 - std::cos(t * kPi / 2);
        case Ease::easeOutSine: return std::sin(t * kPi / 2);
        case Ease::easeInOutSine: return (1 - std::cos(kPi * t)) / 2;
        // Near t = 0 this approaches 2^-10, about 0.001, rather than 0; the exact start comes from
        // evaluateEase.
        case Ease::easeInExpo: return std::exp2(10 * (t - 1));
        case Ease::easeOutExpo: return 1 - std::exp2(-10 * t);
        case Ease::easeInOutExpo:
            return t < 0.5 ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::easeInCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::easeOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::easeInOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::linear: return t;
        case Ease::spring:
            // The fractional power needs 1 - t to be non-negative, otherwise pow returns NaN.
            return (std::sin(kPi * t * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
        case Ease::easeInBounce: return inBounce(t);
        case Ease::easeOutBounce: return outBounce(t);
        case Ease::easeInOutBounce: return t < 0.5 ? inBounce(2 * t) / 2 : outBounce(2 * t - 1) / 2 + 0.5;
        case Ease::easeInBack: {
            constexpr double s = kBackOvershoot;
            // Negative until t = s / (s + 1), about 0.63, with a dip of about 0.1 below the start,
            // so callers must accept progress outside 0..1.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::easeOutBack: {
            constexpr double s = kBackOvershoot;
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::easeInOutBack: {
            // The larger factor makes up for halving each half: the dip stays near 0.1.
            constexpr double s = kBackOvershoot * 1.525;
            const double u = 2 * t;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            const double v = u - 2;
            return (v * v * ((s + 1) * v + s) + 2) / 2;
        }
        case Ease::easeInElastic: return inElastic(t, kElasticPeriod);
        case Ease::easeOutElastic: return outElastic(t, kElasticPeriod);
        case Ease::easeInOutElastic:
            return t < 0.5 ? inElastic(2 * t, kElasticInOutPeriod) / 2 : outElastic(2 * t - 1, kElasticInOutPeriod) / 2 + 0.5;
        case Ease::punch: return std::exp2(-10 * t) * std::sin(2 * kPi * t / 0.3);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The ends are exact for every curve (a pass must land on its target, a punch back on its start),
    // and t outside 0..1 holds the nearer end.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::punch ? 0 : 1;
    return float(evaluate(ease, double(t)));
}

const char* easeName(Ease ease) {
    // The range is checked before indexing, so the name table must keep the enum's order and
    // length.
    const int index = int(ease);
    return index >= 0 && index < kEaseCount ? EnumNames<Ease>::names[index] : "unknown ease";
}

}  // namespace nk
