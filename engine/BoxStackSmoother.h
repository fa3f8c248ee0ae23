#pragma once

#include <cstddef>
#include <span>
#include <vector>

/** Moving averages in series: a smooth, bell-shaped impulse response that ends after an exact number of samples.

    resize() allocates; the rest is safe on the audio thread.
*/
class BoxStackSmoother
{
public:
    /** The relative layer lengths with the lowest side lobes, for 1 to 6 layers. */
    static std::span<const double> ratiosFor (std::size_t numLayers);

    /** Makes one empty layer per ratio, such that the impulse response is `size` samples long. */
    void resize (int size, std::span<const double> ratios);

    /** Empties the layers. */
    void reset() noexcept;

    double process (double x) noexcept
    {
        for (auto& layer : layers)
            x = layer.process (x);

        return x;
    }

private:
    /** The mean of the last `length` inputs, as the difference of two running sums. */
    struct Layer
    {
        explicit Layer (std::size_t length) : sums (length + 1), multiplier (1.0 / (double) length) {}

        void reset() noexcept;

        double process (double x) noexcept
        {
            // Restarting the sum once per lap keeps rounding error from growing.
            if (++index == sums.size())
            {
                index = 0;
                previousTotal = runningSum;
                runningSum = 0.0;
            }

            runningSum += x;
            sums[index] = runningSum;

            const auto oldest = index + 1;
            const auto total =
                oldest < sums.size() ? runningSum + (previousTotal - sums[oldest]) : runningSum - sums[0];
            return total * multiplier;
        }

        std::vector<double> sums;
        double multiplier;
        std::size_t index = 0;
        double runningSum = 0.0, previousTotal = 0.0;
    };

    std::vector<Layer> layers;
};
