// The cost of a whole chart paint beside the bare cost of its curve points.
//   QT_QPA_PLATFORM=offscreen build/bench/omq_bench_chart
#include "Childwin.h"
#include "Startup.h"
#include "curve.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {
const std::vector<std::pair<int, int>> kSizes = {{414, 184}, {1920, 1080}, {3840, 2160}};
constexpr std::int32_t kDays = 20194;

// The three curves' rows alone, as the paint computes them.
void BarePoints(benchmark::State &state)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    for (auto _ : state) {
        for (int p : omq::kPeriods) {
            omq::curveRows(W, H, kDays, p, rows.data());
            benchmark::DoNotOptimize(rows.data());
        }
    }
}

// A whole paint of the chart window's paint box into an image: axes, ticks,
// labels placed and captioned, three curves of single pixels.
void WholePaint(benchmark::State &state)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    TMDIChild child;
    child.DaysAlive = kDays;
    child.PersonName = "Dude";
    child.StartDate = 45413;
    child.resize(W + 4, H + 4);
    child.show();
    QCoreApplication::processEvents();
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        child.PaintBox1->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::ClobberMemory();
    }
    child.hide();
    QCoreApplication::processEvents();
}

// Keeps each run's time per iteration for the summary table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            // With repetitions, the median stands for the figure.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            ms[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime() / 1e6;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto program = omq::StartUp();
    for (const auto &[W, H] : kSizes) {
        benchmark::RegisterBenchmark("BarePoints", BarePoints)->Args({W, H})->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("WholePaint", WholePaint)->Args({W, H})->Unit(benchmark::kNanosecond);
    }
    // Five repetitions and their medians, unless told otherwise.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (std::none_of(args.begin(), args.end(), [](const char *a) { return std::strstr(a, "repetitions"); })) {
        args.push_back(repetitions);
        args.push_back(aggregates);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-12s %14s %16s %8s   %s\n", "size", "whole paint", "bare 3 curves", "ratio", "target");
    for (const auto &[W, H] : kSizes) {
        const std::string key = "/" + std::to_string(W) + "/" + std::to_string(H);
        const double paint = reporter.ms["WholePaint" + key];
        const double bare = reporter.ms["BarePoints" + key];
        const char *target = W == 1920 ? "ratio <= 1.5" : W == 3840 ? "paint << 16.7 ms (60 Hz)" : "";
        std::printf("%4dx%-7d %11.3f ms %13.3f ms %8.2f   %s\n", W, H, paint, bare, bare > 0 ? paint / bare : 0.0, target);
    }
    benchmark::Shutdown();
    return 0;
}
