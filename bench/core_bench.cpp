// The text rules and the two commands next to the standard library's
// conversions, on the inputs a user typically types.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "core/converter.h"
#include "core/number_text.h"

namespace talvira {
namespace {

// The position of a text is the benchmark argument that picks it. The third has 15 significant
// digits, as many as the formatting benchmarks ask for; the last has 20, more than a double can
// hold, so reading it has to round.
constexpr std::array<const char*, 5> kTexts = {"10", "144", "20.5714285714286", "1E-5",
                                               "12345678901234567890"};

// The index is not checked, so a benchmark that calls this must be registered with a range inside
// kTexts.
const char* TextOf(const benchmark::State& state) {
  return kTexts[static_cast<std::size_t>(state.range(0))];
}

// Called before the timed loop, so that the formatting benchmarks do not pay for the parsing.
double ValueOf(const benchmark::State& state) {
  return std::strtod(TextOf(state), nullptr);
}

void BM_ReadNumber(benchmark::State& state) {
  const std::string_view text = TextOf(state);
  state.SetLabel(std::string(text));
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(ReadNumber(text, NumberFormat()));
  }
}

void BM_Strtod(benchmark::State& state) {
  const char* text = TextOf(state);
  state.SetLabel(text);
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(std::strtod(text, nullptr));
  }
}

void BM_FromChars(benchmark::State& state) {
  const std::string_view text = TextOf(state);
  state.SetLabel(std::string(text));
  for ([[maybe_unused]] auto _ : state) {
    // Declared inside the loop because from_chars leaves its target untouched on failure; each
    // pass starts from 0.
    double value = 0;
    // Not const: Google Benchmark 1.9 deprecates DoNotOptimize on a const
    // object, which the compiler may then still fold away.
    std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(result.ec);
    benchmark::DoNotOptimize(value);
  }
}

void BM_FormatNumber(benchmark::State& state) {
  const double value = ValueOf(state);
  state.SetLabel(TextOf(state));
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(FormatNumber(value, NumberFormat()));
  }
}

void BM_Snprintf15G(benchmark::State& state) {
  const double value = ValueOf(state);
  state.SetLabel(TextOf(state));
  for ([[maybe_unused]] auto _ : state) {
    std::array<char, 32> text{};
    // At most 22 characters (sign, 15 digits, point, E-308) and the terminator, so 32 is enough.
    benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), "%.15G", value));
    benchmark::DoNotOptimize(text);
  }
}

void BM_ToChars15General(benchmark::State& state) {
  const double value = ValueOf(state);
  state.SetLabel(TextOf(state));
  for ([[maybe_unused]] auto _ : state) {
    std::array<char, 32> text{};
    // Precision 15 in the general form matches %.15G but for the lower-case e. No terminator is
    // written; result.ptr marks the end.
    std::to_chars_result result = std::to_chars(text.data(), text.data() + text.size(), value,
                                                std::chars_format::general, 15);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::DoNotOptimize(text);
  }
}

// Fixed texts; writes are counted and dropped so every run starts alike.
class FixedFields : public ConverterFields {
 public:
  // The order of the arguments is the order of the array, which Text() indexes by the value of
  // Field; the two must agree.
  FixedFields(std::string combo_box1, std::string combo_box2, std::string edit1, std::string edit2)
      : texts_{std::move(combo_box1), std::move(combo_box2), std::move(edit1), std::move(edit2)} {}
  std::string Text(Field field) const override { return texts_[static_cast<std::size_t>(field)]; }
  // Text() keeps returning the starting texts. Were the result stored, the "?" of BM_CalcularModoB
  // would be gone after the first pass and later passes would time another calculation.
  void SetText(Field /*field*/, std::string_view text) override { written_ += text.size(); }
  void ShowErrorDialog(std::string_view /*message*/) override { ++dialogs_; }
  std::size_t written() const { return written_; }
  int dialogs() const { return dialogs_; }

 private:
  std::array<std::string, 4> texts_;
  std::size_t written_ = 0;
  int dialogs_ = 0;
};

// The converter is built once, outside the timing; each pass is one whole Calcular(), including
// the string copies that Text() returns.
void RunCalcular(benchmark::State& state, FixedFields& fields) {
  Converter converter(fields, NumberFormat());
  for ([[maybe_unused]] auto _ : state) {
    converter.Calcular();
  }
  benchmark::DoNotOptimize(fields.written());
  // A dialog means the inputs were refused, so the time would be that of the error path; the run
  // is marked as failed instead.
  if (fields.dialogs() != 0) {
    state.SkipWithError("the calculation showed a dialog");
  }
}

// 10 * 72 / 35 = 20.5714285714286.
void BM_CalcularModoA(benchmark::State& state) {
  FixedFields fields("1/72", "1/35", "10", "0");  // Edit2 <- 20.5714285714286
  RunCalcular(state, fields);
}

// The unknown here is the scale: 72 * 10 / 7 = 102.857142857143.
void BM_CalcularModoB(benchmark::State& state) {
  FixedFields fields("1/72", "?", "10", "7");  // ComboBox2 <- 1/102.857142857143
  RunCalcular(state, fields);
}

// DenseRange includes both ends, hence size() - 1: arguments 0 to 4, one run for each text.
BENCHMARK(BM_ReadNumber)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_Strtod)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_FromChars)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_FormatNumber)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_Snprintf15G)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_ToChars15General)->DenseRange(0, kTexts.size() - 1);
BENCHMARK(BM_CalcularModoA);
BENCHMARK(BM_CalcularModoB);

}  // namespace
}  // namespace talvira

BENCHMARK_MAIN();
