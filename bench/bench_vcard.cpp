// The vCard reader against its floor (Google Benchmark):
//   BM_ReadCard/PlainCard      the floor: an 8 MiB card whose name is plain text on one line
//   BM_ReadCard/SoftBreakCard  an 8 MiB card whose quoted-printable name runs over soft line breaks
// Both read to the same person; the second stays within a small multiple of the first.
#include "platform/AddressBook.h"

#include "VCardSamples.h"

#include <benchmark/benchmark.h>

namespace {
constexpr qsizetype kSize = 8 * 1024 * 1024;

QByteArray plainCard()
{
    return VCardSamples::plainCard(kSize);
}

QByteArray softBreakCard()
{
    return VCardSamples::softBreakCard(kSize);
}

void BM_ReadCard(benchmark::State& state, QByteArray (*make)())
{
    const QByteArray card = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(AddressBook::readVCards(card));
    state.SetBytesProcessed(state.iterations() * card.size());
}
BENCHMARK_CAPTURE(BM_ReadCard, PlainCard, plainCard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCard, SoftBreakCard, softBreakCard)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
