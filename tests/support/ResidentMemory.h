#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fstream>
#include <sstream>
#include <string>

namespace zelvano {

// The resident memory of a process as Linux tells it in /proc/PID/status,
// for the tests and benchmarks that print memory figures.
struct ResidentMemory {
    long nowKiB = -1;  // VmRSS
    long peakKiB = -1; // VmHWM: since the start, or since ResetPeak

    // Takes "self" or a process id; returns its figures, each -1 where it
    // cannot be read (not Linux, the process gone).
    static ResidentMemory Of(const std::string& process = "self")
    {
        ResidentMemory memory;
        std::ifstream status("/proc/" + process + "/status");
        for (std::string line; std::getline(status, line);) {
            std::istringstream fields(line);
            std::string key;
            long kib = -1;
            fields >> key >> kib;
            if (key == "VmRSS:") {
                memory.nowKiB = kib;
            } else if (key == "VmHWM:") {
                memory.peakKiB = kib;
            }
        }
        return memory;
    }

    // Lets this process's peak start again from its present size (Linux;
    // elsewhere the peak stays the process's).
    static void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
};

} // namespace zelvano
