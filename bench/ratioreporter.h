// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// Prints Google Benchmark's usual table, then how many times its floor each
// named benchmark took (medians where repetitions give them), so a target
// stated as a ratio is read off directly.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (benchmark, its floor), by function name, or by function name
    // and arguments ("BM_X/100000").
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> ratios)
        : m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
                // A benchmark with arguments is also known by them: "BM_X/4".
                if (!run.run_name.args.empty())
                    m_times[run.run_name.function_name + '/' + run.run_name.args] =
                        run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[name, floorName] : m_ratios) {
            const auto found = m_times.find(name);
            const auto floor = m_times.find(floorName);
            if (found != m_times.end() && floor != m_times.end() && floor->second > 0)
                std::printf("%s / %s: %.3f\n", name.c_str(), floorName.c_str(),
                            found->second / floor->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_ratios;
    std::map<std::string, double> m_times;
};

// Runs the benchmarks named on the command line with the ratios printed last.
inline int RunWithRatios(int argc, char **argv,
                         std::vector<std::pair<std::string, std::string>> ratios)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
