// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Each conversion beside the standard library's nearest equivalent on one
// fixed corpus; prints both medians and their ratio, for information only.

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "conversion/NumberText.h"

namespace {

// Small, mid-sized, large and negative values, as people type them.
std::vector<std::int32_t> MakeValues()
{
    std::vector<std::int32_t> values;
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 4096; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto bits = static_cast<std::uint32_t>(state >> 32);
        const int kind = i % 4;
        const std::uint32_t magnitude = kind == 0 ? bits % 1000 : kind == 1 ? bits % 1'000'000 : bits;
        values.push_back(static_cast<std::int32_t>(kind == 3 ? 0U - (magnitude % 100'000) : magnitude));
    }
    return values;
}

const std::vector<std::int32_t> kValues = MakeValues();

// Every fourth text is "$"-hexadecimal, the rest decimal.
const std::vector<std::string> kTexts = [] {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kValues.size(); ++i)
        texts.push_back(i % 4 == 2 ? std::string("$").append(zelvano::FormatHexText(kValues[i], 1))
                                   : std::to_string(kValues[i]));
    return texts;
}();

std::int32_t StdParse(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;
    std::int32_t value = 0;
    std::from_chars_result result{};
    if (p != end && *p == '$') {
        std::uint32_t bits = 0;
        result = std::from_chars(p + 1, end, bits, 16);
        value = static_cast<std::int32_t>(bits);
    } else {
        result = std::from_chars(p, end, value, 10);
    }
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("not an integer");
    return value;
}

std::string StdHex(std::int32_t value, int minDigits)
{
    std::array<char, 8> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::uint32_t>(value), 16).ptr;
    const auto count = static_cast<std::size_t>(end - digits.begin());
    std::transform(digits.begin(), end, digits.begin(), [](char c) { return c >= 'a' ? char(c - 32) : c; });
    std::string text(std::max(count, static_cast<std::size_t>(minDigits)), '0');
    std::copy(digits.begin(), end, text.end() - static_cast<std::ptrdiff_t>(count));
    return text;
}

std::string StdBinary(std::int32_t value)
{
    std::array<char, 32> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::uint32_t>(value), 2).ptr;
    const auto count = static_cast<std::size_t>(end - digits.begin());
    std::string text(32, '0');
    std::copy(digits.begin(), end, text.end() - static_cast<std::ptrdiff_t>(count));
    return text;
}

template <auto Parse> void BM_Parse(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(Parse(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

template <auto Format> void BM_Format(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::int32_t value : kValues)
            benchmark::DoNotOptimize(Format(value));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

std::string OurHex5(std::int32_t value)
{
    return zelvano::FormatHexText(value, 5);
}
std::string StdHex5(std::int32_t value)
{
    return StdHex(value, 5);
}

BENCHMARK(BM_Parse<zelvano::ParseIntegerText>)->Name("parse/ours");
BENCHMARK(BM_Parse<StdParse>)->Name("parse/std");
BENCHMARK(BM_Format<OurHex5>)->Name("hex/ours");
BENCHMARK(BM_Format<StdHex5>)->Name("hex/std");
BENCHMARK(BM_Format<zelvano::FormatBinaryText>)->Name("binary/ours");
BENCHMARK(BM_Format<StdBinary>)->Name("binary/std");

// Keeps the median of every benchmark to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so the figures read cleanly in a log.
    RatioReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    void PrintRatios() const
    {
        // Both corpora hold kValues.size() items; times are in nanoseconds.
        const auto items = static_cast<double>(kValues.size());
        std::printf("\nmedian CPU time per conversion, ours / std:\n");
        for (const char* name : {"parse", "hex", "binary"}) {
            const auto ours = medians_.find(std::string(name) + "/ours");
            const auto std = medians_.find(std::string(name) + "/std");
            if (ours != medians_.end() && std != medians_.end())
                std::printf("  %-7s %6.2f ns / %6.2f ns = %.2f\n", name, ours->second / items,
                            std->second / items, ours->second / std->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    // Repeated and interleaved by default: the machines are shared and noisy.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
