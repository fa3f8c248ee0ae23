/*
 * Computes biquad coefficients from a frequency, a Q and, for the peak and shelves, a linear gain.
 * The low-pass and high-pass start from the tangent in prewarp(), the others from cookbookTerms();
 * both routes first keep the frequency below Nyquist. Nothing is stored between calls. Every
 * design divides by q, so it must not be 0.
 */
#include "engine/Biquad.h"
#include "engine/NyquistLimit.h"

#include <algorithm>
#include <numbers>

namespace
{
constexpr double lowestFrequencyHz = 2.0;
// The peak divides by the root of the gain, so a gain of 0 has to be kept off zero.
constexpr double lowestGain = 1.0e-15;

double prewarp (double sampleRate, double frequency)
{
    // The tangent makes up for the frequency warping of the bilinear transform, so the cutoff
    // lands where it was asked for. It grows without bound towards Nyquist, hence the limit. A
    // quarter of the sample rate gives tan (pi / 4) = 1.
    return std::tan (std::numbers::pi * limitBelowNyquist (frequency, sampleRate) / sampleRate);
}

/** The terms that the peak and the shelves of the RBJ cookbook share. */
struct CookbookTerms
{
    double a, cosine, sine;
};

CookbookTerms cookbookTerms (double sampleRate, double frequency, double gain)
{
    const auto limited = limitBelowNyquist (std::max (frequency, lowestFrequencyHz), sampleRate);
    const auto omega = 2.0 * std::numbers::pi * limited / sampleRate;
    // The root is taken because a enters both numerator and denominator: a gain of 4 gives a = 2,
    // and the filter reaches a * a = 4.
    return { .a = std::sqrt (std::max (gain, lowestGain)), .cosine = std::cos (omega), .sine = std::sin (omega) };
}

/** A high shelf is a low shelf with z replaced by -z, which is all that the sign does. */
BiquadCoefficients makeShelf (const CookbookTerms& terms, double q, double sign)
{
    const auto a = terms.a;
    const auto c = sign * terms.cosine;
    const auto beta = std::sqrt (a) * terms.sine / q;
    const auto n = 1.0 / ((a + 1.0) + (a - 1.0) * c + beta);

    // At a gain of 1, a is 1 and the numerator equals the denominator, so the shelf passes the
    // signal unchanged.
    return { .b0 = a * ((a + 1.0) - (a - 1.0) * c + beta) * n,
             .b1 = sign * 2.0 * a * ((a - 1.0) - (a + 1.0) * c) * n,
             .b2 = a * ((a + 1.0) - (a - 1.0) * c - beta) * n,
             .a1 = sign * -2.0 * ((a - 1.0) + (a + 1.0) * c) * n,
             .a2 = ((a + 1.0) + (a - 1.0) * c - beta) * n };
}
} // namespace

BiquadCoefficients BiquadCoefficients::makeLowPass (double sampleRate, double frequency, double q)
{
    const auto k = 1.0 / prewarp (sampleRate, frequency);
    const auto n = 1.0 / (1.0 + k / q + k * k);
    // The b terms add up to 4n, and so do 1 + a1 + a2, which makes the gain at 0 Hz exactly 1.
    return { .b0 = n, .b1 = 2.0 * n, .b2 = n, .a1 = 2.0 * n * (1.0 - k * k), .a2 = n * (1.0 - k / q + k * k) };
}

BiquadCoefficients BiquadCoefficients::makeHighPass (double sampleRate, double frequency, double q)
{
    const auto t = prewarp (sampleRate, frequency);
    const auto n = 1.0 / (1.0 + t / q + t * t);
    // The b terms add up to 0, so a constant offset is removed completely.
    return { .b0 = n, .b1 = -2.0 * n, .b2 = n, .a1 = 2.0 * n * (t * t - 1.0), .a2 = n * (1.0 - t / q + t * t) };
}

BiquadCoefficients BiquadCoefficients::makePeak (double sampleRate, double frequency, double q, double gain)
{
    const auto [a, cosine, sine] = cookbookTerms (sampleRate, frequency, gain);
    const auto alpha = sine / (2.0 * q);
    const auto n = 1.0 / (1.0 + alpha / a);

    // At the centre frequency only the alpha terms remain, and their ratio is a * a, the requested
    // gain.
    return { .b0 = (1.0 + alpha * a) * n,
             .b1 = -2.0 * cosine * n,
             .b2 = (1.0 - alpha * a) * n,
             .a1 = -2.0 * cosine * n,
             .a2 = (1.0 - alpha / a) * n };
}

BiquadCoefficients BiquadCoefficients::makeLowShelf (double sampleRate, double frequency, double q, double gain)
{
    return makeShelf (cookbookTerms (sampleRate, frequency, gain), q, 1.0);
}

BiquadCoefficients BiquadCoefficients::makeHighShelf (double sampleRate, double frequency, double q, double gain)
{
    return makeShelf (cookbookTerms (sampleRate, frequency, gain), q, -1.0);
}
