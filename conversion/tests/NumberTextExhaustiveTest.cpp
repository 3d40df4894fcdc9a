// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "conversion/NumberText.h"

namespace zelvano {
namespace {

// Texts of a pattern kept up to date by counting, digit by digit, as on
// paper: independent of how the formatters compute theirs, and amortized
// O(1) per step, which keeps 2^32 values to minutes.
class CountingTexts {
public:
    explicit CountingTexts(std::uint32_t start)
    {
        for (int i = 0; i < 8; ++i)
            hex_[i] = "0123456789ABCDEF"[(start >> (28 - 4 * i)) & 0xF];
        for (int i = 0; i < 32; ++i)
            binary_[i] = ((start >> (31 - i)) & 1) != 0 ? '1' : '0';
    }

    void Increment()
    {
        for (int i = 7; i >= 0; --i) {
            char& digit = hex_[i];
            if (digit == 'F') {
                digit = '0';
                continue;
            }
            digit = digit == '9' ? 'A' : static_cast<char>(digit + 1);
            break;
        }
        for (int i = 31; i >= 0; --i) {
            char& digit = binary_[i];
            digit = digit == '1' ? '0' : '1';
            if (digit == '1')
                break;
        }
    }

    // The hexadecimal digits without leading zeros but at least five.
    [[nodiscard]] std::string_view Hex() const
    {
        std::size_t zeros = 0;
        while (zeros < 3 && hex_[zeros] == '0')
            ++zeros;
        return {hex_.data() + zeros, hex_.size() - zeros};
    }

    [[nodiscard]] std::string_view Binary() const { return {binary_.data(), binary_.size()}; }

private:
    std::array<char, 8> hex_{};
    std::array<char, 32> binary_{};
};

struct Failure {
    std::uint32_t pattern = 0;
    std::string what;
};

TEST(NumberTextExhaustiveTest, EveryValueFormatsAndParsesBack)
{
    constexpr std::uint64_t kValues = std::uint64_t{1} << 32;
    constexpr std::uint64_t kChunk = std::uint64_t{1} << 22;
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<bool> failed{false};
    std::mutex failureMutex;
    Failure failure;

    const auto fail = [&](std::uint32_t pattern, std::string what) {
        const std::lock_guard lock(failureMutex);
        if (!failed.exchange(true))
            failure = {pattern, std::move(what)};
    };

    const auto work = [&] {
        for (;;) {
            const std::uint64_t begin = nextChunk.fetch_add(kChunk);
            if (begin >= kValues || failed.load(std::memory_order_relaxed))
                return;
            CountingTexts expected(static_cast<std::uint32_t>(begin));
            for (std::uint64_t p = begin; p < begin + kChunk; ++p, expected.Increment()) {
                const auto pattern = static_cast<std::uint32_t>(p);
                const auto value = static_cast<std::int32_t>(pattern);
                const std::string_view hex = expected.Hex();
                if (FormatHexText(value, 5) != hex)
                    return fail(pattern, "FormatHexText gave " + FormatHexText(value, 5));
                if (FormatBinaryText(value) != expected.Binary())
                    return fail(pattern, "FormatBinaryText gave " + FormatBinaryText(value));

                std::array<char, 9> dollar{'$'};
                std::copy(hex.begin(), hex.end(), dollar.begin() + 1);
                const std::string_view dollarHex(dollar.data(), hex.size() + 1);

                std::array<char, 12> decimal;
                const auto end = std::to_chars(decimal.data(), decimal.data() + decimal.size(), value).ptr;
                const std::string_view decimalText(decimal.data(),
                                                   static_cast<std::size_t>(end - decimal.data()));
                try {
                    if (ParseIntegerText(decimalText) != value)
                        return fail(pattern,
                                    "ParseIntegerText(\"" + std::string(decimalText) + "\") differs");
                    if (ParseIntegerText(dollarHex) != value)
                        return fail(pattern, "ParseIntegerText(\"" + std::string(dollarHex) + "\") differs");
                } catch (const EConvertError& e) {
                    return fail(pattern, "rejected: " + e.Message());
                }
            }
        }
    };

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    for (std::jthread& worker : workers)
        worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

    ASSERT_FALSE(failed) << "pattern 0x" << std::hex << failure.pattern << ": " << failure.what;
    std::printf("2^32 values checked in %.1f s on %zu threads\n", seconds.count(), workers.size());
}

} // namespace
} // namespace zelvano
