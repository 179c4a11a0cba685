// Frame pacing on the real clock: 250 frames at the default period over an empty root.
// Each iteration is one frame, so the CPU time per iteration is that of an idle frame;
// the counters give the mean frame period and the 99th percentile of its error.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/ListItem.h"
#include "engine/Vyn.h"
#include "engine/VynTimer.h"
#include "platform/Backend.h"

namespace {

constexpr double PERIOD = Vyn::DEFAULT_FRAME_PERIOD;  // seconds
constexpr int FRAMES = 250;

using Steady = std::chrono::steady_clock;

void reportPeriods(benchmark::State& state, const std::vector<Steady::time_point>& ends)
{
    std::vector<double> errors;
    double sum = 0.0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        double period = std::chrono::duration<double>(ends[i] - ends[i - 1]).count();
        sum += period;
        errors.push_back(std::fabs(period - PERIOD));
    }
    if (errors.empty()) return;
    std::sort(errors.begin(), errors.end());
    std::size_t p99 = std::min(errors.size() - 1, static_cast<std::size_t>(std::ceil(errors.size() * 0.99)) - 1);
    state.counters["mean_period_ms"] = sum / static_cast<double>(errors.size()) * 1000.0;
    state.counters["median_error_ms"] = errors[errors.size() / 2] * 1000.0;
    state.counters["p99_error_ms"] = errors[p99] * 1000.0;
    state.counters["max_error_ms"] = errors.back() * 1000.0;
}

void BM_FramePacing(benchmark::State& state)
{
    platform::setBackend(platform::BackendKind::Sdl);
    ListItem root;
    VynTimer timer;
    std::vector<Steady::time_point> ends;
    ends.reserve(FRAMES + 1);
    timer.start(PERIOD);
    ends.push_back(Steady::now());
    for (auto _ : state) {
        root.update();
        timer.wait();
        ends.push_back(Steady::now());
    }
    reportPeriods(state, ends);
}
BENCHMARK(BM_FramePacing)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

// The same loop on SDL alone: its counter and its millisecond delay.
void BM_FramePacing_SDL(benchmark::State& state)
{
    ListItem root;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::vector<Steady::time_point> ends;
    ends.reserve(FRAMES + 1);
    Uint64 start = SDL_GetPerformanceCounter();
    ends.push_back(Steady::now());
    for (auto _ : state) {
        root.update();
        double remaining = PERIOD - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (remaining > 0.0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
        start = SDL_GetPerformanceCounter();
        ends.push_back(Steady::now());
    }
    reportPeriods(state, ends);
}
BENCHMARK(BM_FramePacing_SDL)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
