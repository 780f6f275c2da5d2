// Order statistics and a bootstrap interval for the median, for samples of
// timings and ratios.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace xbench {

// The p-th percentile (0..100) by linear interpolation between ranks.
inline double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(rank);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (rank - static_cast<double>(low));
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 50); }

// 95% percentile-bootstrap interval of the median, from a fixed seed so that
// a run's printout can be reproduced from its samples.
inline std::pair<double, double> MedianInterval(const std::vector<double>& values, int resamples = 10000)
{
    if (values.size() < 2)
        return {Median(values), Median(values)};
    std::mt19937_64 generator(0x6b74);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    std::vector<double> medians;
    medians.reserve(static_cast<std::size_t>(resamples));
    std::vector<double> sample(values.size());
    for (int r = 0; r < resamples; ++r) {
        for (double& v : sample)
            v = values[pick(generator)];
        medians.push_back(Median(sample));
    }
    return {Percentile(medians, 2.5), Percentile(medians, 97.5)};
}

// 95% bootstrap interval of median(a) / median(b) for two independent
// samples.
inline std::pair<double, double> MedianRatioInterval(const std::vector<double>& a, const std::vector<double>& b,
                                                     int resamples = 2000)
{
    if (a.size() < 2 || b.size() < 2)
        return {Median(a) / Median(b), Median(a) / Median(b)};
    std::mt19937_64 generator(0x6b75);
    std::uniform_int_distribution<std::size_t> pickA(0, a.size() - 1), pickB(0, b.size() - 1);
    std::vector<double> ratios, sa(a.size()), sb(b.size());
    for (int r = 0; r < resamples; ++r) {
        for (double& v : sa)
            v = a[pickA(generator)];
        for (double& v : sb)
            v = b[pickB(generator)];
        ratios.push_back(Median(sa) / Median(sb));
    }
    return {Percentile(ratios, 2.5), Percentile(ratios, 97.5)};
}

} // namespace xbench
