// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of two window programs, measured in one run in interleaved rounds: from CreateProcess until the
// window of the class given is visible with nothing left to paint, once the program waits for input; then
// the memory the process holds, and the window is closed.
// Usage: StartupBench ROUNDS PROGRAM CLASS BASELINE-PROGRAM BASELINE-CLASS
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// clang-format off
#include <windows.h>
#include <psapi.h> // after windows.h, which it needs
// clang-format on

namespace {

struct Start {
    double seconds = 0;
    double workingSetMiB = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool Painted(HWND window)
{
    return window != nullptr && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE);
}

Start Measure(const std::wstring& program, const std::wstring& windowClass)
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER begin{};
    LARGE_INTEGER end{};
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    QueryPerformanceCounter(&begin);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start: %lu\n", GetLastError());
        std::exit(1);
    }
    WaitForInputIdle(process.hProcess, 30000);
    HWND window = nullptr;
    while (!Painted(window = FindWindowW(windowClass.c_str(), nullptr))) {
        Sleep(1);
    }
    QueryPerformanceCounter(&end);
    Start start;
    start.seconds =
        static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                         sizeof memory);
    start.workingSetMiB = static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return start;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: StartupBench ROUNDS PROGRAM CLASS BASELINE-PROGRAM BASELINE-CLASS\n");
        return 2;
    }
    const int rounds = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    std::vector<double> ratios;
    std::vector<double> seconds;
    std::vector<double> baseline;
    std::vector<double> workingSet;
    std::vector<double> baselineWorkingSet;
    Measure(argv[2], argv[3]); // the first start of each fills the caches
    Measure(argv[4], argv[5]);
    for (int round = 0; round < rounds; ++round) {
        // Each first in every other round, so that neither always comes after the other.
        Start program;
        Start minimal;
        if (round % 2 == 0) {
            program = Measure(argv[2], argv[3]);
            minimal = Measure(argv[4], argv[5]);
        } else {
            minimal = Measure(argv[4], argv[5]);
            program = Measure(argv[2], argv[3]);
        }
        ratios.push_back(program.seconds / minimal.seconds);
        seconds.push_back(program.seconds);
        baseline.push_back(minimal.seconds);
        workingSet.push_back(program.workingSetMiB);
        baselineWorkingSet.push_back(minimal.workingSetMiB);
    }
    std::printf("rounds: %d\n", rounds);
    std::printf("start to painted window: %.1f ms, minimal Win32 window %.1f ms, median ratio %.3f\n",
                Median(seconds) * 1000, Median(baseline) * 1000, Median(ratios));
    std::printf("memory after start: working set %.1f MiB, minimal Win32 window %.1f MiB\n",
                Median(workingSet), Median(baselineWorkingSet));
    return 0;
}
