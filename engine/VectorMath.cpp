/*
 * Applies a vector function to a run of samples in place, batch by batch, and sends a shorter
 * remainder through the same function in a padded copy.
 */
#include "engine/VectorMath.h"

#include <xsimd/xsimd.hpp>

#include <algorithm>
#include <array>
#include <numbers>

namespace VectorMath
{
namespace
{
using Batch = xsimd::batch<float>;

template <typename Function>
void transform (std::span<float> samples, Function function) noexcept
{
    const auto transformBatch = [&] (float* data) { function (Batch::load_unaligned (data)).store_unaligned (data); };

    for (; samples.size() >= Batch::size; samples = samples.subspan (Batch::size))
        transformBatch (samples.data());

    if (samples.empty())
        return;

    std::array<float, Batch::size> padded;
    // Ones suit every function here, where zeros would send log to minus infinity. With batches of
    // 8, a run of 11 leaves 3 samples and 5 ones, whose results are dropped.
    padded.fill (1.0f);
    std::copy (samples.begin(), samples.end(), padded.begin());
    transformBatch (padded.data());
    std::copy_n (padded.begin(), samples.size(), samples.begin());
}

Batch logCoshOf (Batch x) noexcept
{
    // Both sides of the select are computed. With the magnitude limited to 20, e is at most about
    // 4.9e8 and its square still fits a float.
    const Batch asymptoteFrom (20.0f);
    const auto magnitude = xsimd::abs (x);

    // cosh x - 1 = (e - 1)^2 / 2e with e = exp |x|. Taking cosh itself would round away quiet signals.
    const auto e = xsimd::exp (xsimd::min (magnitude, asymptoteFrom));
    const auto exact = xsimd::log1p ((e - 1.0f) * (e - 1.0f) / (e + e));

    // The two sides meet at 20, where ln cosh is 20 - 0.693 to float precision.
    return xsimd::select (magnitude < asymptoteFrom, exact, magnitude - std::numbers::ln2_v<float>);
}
} // namespace

void log (std::span<float> samples) noexcept
{
    transform (samples, [] (Batch x) { return xsimd::log (x); });
}

void exp (std::span<float> samples) noexcept
{
    transform (samples, [] (Batch x) { return xsimd::exp (x); });
}

void tanh (std::span<float> samples) noexcept
{
    transform (samples, [] (Batch x) { return xsimd::tanh (x); });
}

void tanhOfNegatives (std::span<float> samples) noexcept
{
    transform (samples, [] (Batch x) { return xsimd::select (x < Batch (0.0f), xsimd::tanh (x), x); });
}

void logCosh (std::span<float> samples) noexcept
{
    transform (samples, [] (Batch x) { return logCoshOf (x); });
}
} // namespace VectorMath
