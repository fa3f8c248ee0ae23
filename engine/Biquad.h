#pragma once

#include <cmath>

/** Second-order filter designs, normalised by a0. Frequencies are in Hz and gains are linear.

    They stay in double precision: at eight times the host rate the poles of a 25 Hz filter lie closer to 1 than a
    float can tell.
*/
struct BiquadCoefficients
{
    static BiquadCoefficients makeLowPass (double sampleRate, double frequency, double q);
    static BiquadCoefficients makeHighPass (double sampleRate, double frequency, double q);
    static BiquadCoefficients makePeak (double sampleRate, double frequency, double q, double gain);
    static BiquadCoefficients makeLowShelf (double sampleRate, double frequency, double q, double gain);
    static BiquadCoefficients makeHighShelf (double sampleRate, double frequency, double q, double gain);

    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

/** One channel of a biquad in transposed direct form II. Not thread-safe. */
class Biquad
{
public:
    /** Anything smaller counts as silence. */
    static constexpr double silence = 1.0e-8;

    double processSample (double x) noexcept
    {
        const auto& c = coefficients;
        const auto y = c.b0 * x + s1;
        s1 = (c.b1 * x + s2) - c.a1 * y;
        s2 = c.b2 * x - c.a2 * y;
        return y;
    }

    void reset() noexcept { s1 = s2 = 0.0; }

    /** Ends a tail that has died away. Clearing only one of the two states would set a low filter ringing again. */
    void snapToZero() noexcept
    {
        if (std::abs (s1) < silence && std::abs (s2) < silence)
            reset();
    }

    BiquadCoefficients coefficients;

private:
    double s1 = 0.0, s2 = 0.0;
};
