#pragma once

#include <span>

/** Transcendental functions over runs of samples, in place. A sample's result does not depend on its position in the
    run, so the sound does not depend on the block size. Any thread.
*/
namespace VectorMath
{
void log (std::span<float> samples) noexcept;
void exp (std::span<float> samples) noexcept;
void tanh (std::span<float> samples) noexcept;

/** Leaves positive samples as they are. */
void tanhOfNegatives (std::span<float> samples) noexcept;

/** ln cosh x, the antiderivative of tanh. */
void logCosh (std::span<float> samples) noexcept;
} // namespace VectorMath
