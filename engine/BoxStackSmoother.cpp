#include "engine/BoxStackSmoother.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace
{
// clang-format off
constexpr std::array layerRatios {
    1.0,
    0.58224186169,  0.41775813831,
    0.404078562416, 0.334851475794, 0.261069961789,
    0.307944914938, 0.27369945234,  0.22913263601,  0.189222996712,
    0.248329349789, 0.229253789144, 0.201191468123, 0.173033035122, 0.148192357821,
    0.205275202874, 0.198413552119, 0.178256637764, 0.157821404506, 0.138663023387, 0.121570179349
};
// clang-format on

/** Splits a whole number in the given ratios; what rounding down leaves over goes to the shares that lost most. */
std::vector<std::size_t> apportion (std::size_t total, std::span<const double> ratios)
{
    const auto sumOfRatios = std::accumulate (ratios.begin(), ratios.end(), 0.0);
    std::vector<std::size_t> shares;
    std::vector<double> errors;

    for (const auto ratio : ratios)
    {
        const auto exact = ratio / sumOfRatios * (double) total;
        shares.push_back ((std::size_t) exact);
        errors.push_back ((double) shares.back() - exact);
    }

    for (auto given = std::accumulate (shares.begin(), shares.end(), std::size_t {}); given < total; ++given)
    {
        const auto neediest = (std::size_t) (std::min_element (errors.begin(), errors.end()) - errors.begin());
        ++shares[neediest];
        errors[neediest] += 1.0;
    }

    return shares;
}
} // namespace

std::span<const double> BoxStackSmoother::ratiosFor (std::size_t numLayers)
{
    return std::span (layerRatios).subspan (numLayers * (numLayers - 1) / 2, numLayers);
}

void BoxStackSmoother::resize (int size, std::span<const double> ratios)
{
    layers.clear();

    // Orders add up in a cascade, and an order is one less than a length.
    for (const auto order : apportion ((std::size_t) std::max (size - 1, 0), ratios))
        layers.emplace_back (order + 1);
}

void BoxStackSmoother::reset() noexcept
{
    for (auto& layer : layers)
        layer.reset();
}

void BoxStackSmoother::Layer::reset() noexcept
{
    std::fill (sums.begin(), sums.end(), 0.0);
    index = 0;
    runningSum = previousTotal = 0.0;
}
