// Code page 932 and the text of files: a Japanese class list of about
// 1 MiB (names, subjects, marks), converted each way, and decoded and
// encoded as the File menu does it.
#include "io/TextCodec.h"
#include "runtime/Cp932.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ClassListUtf8()
{
    std::string text = "番号,氏名,国語,数学,英語,備考\r\n";
    for (int i = 1; text.size() < 1024 * 1024; ++i)
        text += std::to_string(i) + ",山田　花子,78,65," + std::to_string(40 + i % 60) + ",欠席～遅刻－１回\r\n";
    return text;
}

void SetBytes(benchmark::State& state, const std::string& input)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_Cp932ToUtf8(benchmark::State& state)
{
    const std::string bytes = Utf8ToCp932(ClassListUtf8());
    for (auto _ : state) benchmark::DoNotOptimize(Cp932ToUtf8(bytes));
    SetBytes(state, bytes);
}
BENCHMARK(BM_Cp932ToUtf8)->Unit(benchmark::kMillisecond);

void BM_Utf8ToCp932(benchmark::State& state)
{
    const std::string text = ClassListUtf8();
    for (auto _ : state) benchmark::DoNotOptimize(Utf8ToCp932(text));
    SetBytes(state, text);
}
BENCHMARK(BM_Utf8ToCp932)->Unit(benchmark::kMillisecond);

// Decoding a CP932 file converts it and checks that it comes back.
void BM_DecodeCp932File(benchmark::State& state)
{
    const std::string bytes = Utf8ToCp932(ClassListUtf8());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeText(bytes));
    SetBytes(state, bytes);
}
BENCHMARK(BM_DecodeCp932File)->Unit(benchmark::kMillisecond);

// Encoding for the sample save finds the characters CP932 cannot keep.
void BM_EncodeCp932File(benchmark::State& state)
{
    const std::string text = DecodeText(Utf8ToCp932(ClassListUtf8())).Text;
    for (auto _ : state) benchmark::DoNotOptimize(EncodeText(text, kNativeTextFormat));
    SetBytes(state, text);
}
BENCHMARK(BM_EncodeCp932File)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8File(benchmark::State& state)
{
    const std::string bytes = "\xEF\xBB\xBF" + ClassListUtf8();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeText(bytes));
    SetBytes(state, bytes);
}
BENCHMARK(BM_DecodeUtf8File)->Unit(benchmark::kMillisecond);

}  // namespace
