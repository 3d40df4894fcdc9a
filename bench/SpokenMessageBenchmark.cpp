// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken form of the error box's message, for the message of a 1,000,000- and of a 40,000,000-digit
// text; prints Google Benchmark's figures (use --benchmark_repetitions for medians).

#include <benchmark/benchmark.h>

#include <QString>

#include "platform/qt/errorbox/SpokenMessage.h"

namespace {

void SpokenForm(benchmark::State& state)
{
    const QString message = QStringLiteral("'") + QString(qsizetype(state.range(0)), u'1') +
                            QStringLiteral("' ist kein gültiger Integerwert.");
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelvano::SpokenMessage(message));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(SpokenForm)->Arg(1'000'000)->Arg(40'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
