// The cost of a whole chart paint beside the cost of its curve points by the
// formula itself, one extended-precision sine each; and the paint with every
// option of the chart's menu on beside the paint with all of them off, and
// with Smooth Curves alone on beside it; and a
// century of one person's days ahead beside one chart's paint; and the rows
// of all ten cycles beside those of the three, and a year's rows beside 30
// days', at the same size, then the same pairs painted whole.
//   QT_QPA_PLATFORM=offscreen build/bench/omq_bench_chart
#include "Application.h"
#include "Childwin.h"
#include "Preferences.h"
#include "Startup.h"
#include "curve.h"
#include "datevalue.h"
#include "events.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

// The baseline: the three curves' rows by the formula, written out here so
// that it does not move with the code it measures.
void LiteralLoop(benchmark::State &state)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    const long double c30 = 0x8888888888888889p-68L; // 1/30
    const long double c2pi = 0xC90FDAA22168C235p-61L; // 2 pi
    const std::int64_t w = W - 20;
    const int h = H / 2;
    std::vector<int> rows(static_cast<std::size_t>(W - 19));
    for (auto _ : state) {
        for (int p : {23, 28, 33}) {
            for (int x = 10; x <= W - 10; ++x) {
                const long double a = (static_cast<long double>(w * kDays) * c30 + static_cast<long double>(x - 10))
                                      * c2pi / (static_cast<long double>(w * p) * c30);
                rows[std::size_t(x - 10)] = h - static_cast<int>(sinl(a) * static_cast<long double>(h));
            }
            benchmark::DoNotOptimize(rows.data());
        }
    }
}

// The program's own rows of the three curves.
void CurveRows(benchmark::State &state)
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

// The rows of a set of cycles, their sines shared, over a span: the three
// primary cycles or all ten.
void CycleRows(benchmark::State &state)
{
    const int W = int(state.range(0)), H = int(state.range(1)), span = int(state.range(3));
    const omq::CycleSet cycles = state.range(2) == 10 ? omq::CycleSet::all() : omq::CycleSet::primary();
    for (auto _ : state) {
        const omq::CycleRowTable rows = omq::cycleRowTable(W, H, kDays, cycles, span);
        benchmark::DoNotOptimize(rows[0].data());
    }
}

// A whole paint of the chart window's paint box into an image: axes, ticks,
// labels placed and captioned, three curves of single pixels; with every
// option of the chart's menu on, also today's line, the critical days'
// marks, the average curve in the legend's fourth colour, and another
// person's three curves to compare with.
// With smooth, Smooth Curves alone: the curves as antialiased paths.
void paintChart(benchmark::State &state, bool options, bool smooth = false)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    for (auto option : {TPreferences::ShowValues, TPreferences::ShowToday, TPreferences::ShowCritical,
                        TPreferences::ShowAverage, TPreferences::ColourBlind})
        Application->Preferences().Set(option, options);
    Application->Preferences().Set(TPreferences::SmoothCurves, smooth);
    TMDIChild::Today = [] { return 45413.0 + 12; };
    TMDIChild other;
    other.BirthDate = 45413 - 12345;
    TMDIChild child;
    child.DaysAlive = kDays;
    child.PersonName = "Dude";
    child.StartDate = 45413;
    child.BirthDate = 45413 - kDays;
    if (options)
        child.CompareWith(&other);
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

void WholePaint(benchmark::State &state)
{
    paintChart(state, false);
}

void AllOptions(benchmark::State &state)
{
    paintChart(state, true);
}

void SmoothCurves(benchmark::State &state)
{
    paintChart(state, false, true);
}

// A whole paint through the one drawing of a chart into an image, as an
// export draws it: the background, then axes, ticks, the curves of the
// cycles given over the span given, and the labels as a window of that view
// lays them out; the chart menu's options off.
void ViewPaint(benchmark::State &state)
{
    const int W = int(state.range(0)), H = int(state.range(1)), span = int(state.range(3));
    const omq::CycleSet cycles = state.range(2) == 10 ? omq::CycleSet::all() : omq::CycleSet::primary();
    for (auto option : {TPreferences::ShowValues, TPreferences::ShowToday, TPreferences::ShowCritical,
                        TPreferences::ShowAverage, TPreferences::ColourBlind, TPreferences::SmoothCurves})
        Application->Preferences().Set(option, false);
    TMDIChild child;
    child.SetView(cycles, span);
    child.DaysAlive = kDays;
    child.PersonName = "Dude";
    child.StartDate = 45413;
    child.BirthDate = 45413 - kDays;
    child.resize(W + 4, H + 4);
    child.show();
    QCoreApplication::processEvents();
    child.settleLabels();
    const QSize box(W, H);
    const omq::ChartData data = child.chartData();
    const QList<omq::ChartLabel> labels = child.chartLabels();
    omq::ChartOptions options;
    options.cycles = cycles;
    options.span = span;
    QImage image(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter canvas(&image);
        omq::drawChart(canvas, box, data, labels, options);
        canvas.end();
        benchmark::ClobberMemory();
    }
    child.hide();
    QCoreApplication::processEvents();
}

// The events of 100 years for one person.
void DayEvents(benchmark::State &state)
{
    const std::int64_t birth = omq::dayNumber(1990, 2, 28), first = omq::dayNumber(2024, 5, 1);
    const std::int64_t last = omq::dayNumber(2124, 4, 30);
    std::size_t events = 0;
    for (auto _ : state) {
        const std::vector<omq::DayEvent> list = omq::dayEvents(birth, first, last);
        events = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["events"] = double(events);
}

// The same with all ten cycles.
void DayEventsAllCycles(benchmark::State &state)
{
    const std::int64_t birth = omq::dayNumber(1990, 2, 28), first = omq::dayNumber(2024, 5, 1);
    const std::int64_t last = omq::dayNumber(2124, 4, 30);
    std::size_t events = 0;
    for (auto _ : state) {
        const std::vector<omq::DayEvent> list = omq::dayEvents(birth, first, last, omq::CycleSet::all());
        events = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["events"] = double(events);
}

// Keeps each run's time per iteration for the summary table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    std::map<std::string, double> cpu;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            // With repetitions, the median stands for the figure.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            ms[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime() / 1e6;
            cpu[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedCPUTime() / 1e6;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The options are switched in a settings file of the benchmark's own,
    // never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const auto program = omq::StartUp();
    for (const auto &[W, H] : kSizes) {
        benchmark::RegisterBenchmark("LiteralLoop", LiteralLoop)->Args({W, H})->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("CurveRows", CurveRows)->Args({W, H})->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("WholePaint", WholePaint)->Args({W, H})->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("AllOptions", AllOptions)->Args({W, H})->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("SmoothCurves", SmoothCurves)->Args({W, H})->Unit(benchmark::kNanosecond);
    }
    benchmark::RegisterBenchmark("DayEvents", DayEvents)->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("DayEventsAllCycles", DayEventsAllCycles)->Unit(benchmark::kNanosecond);
    // Cycles and spans: 3 or 10 cycles, over 30 or 365 days.
    for (const auto &cycles_span : {std::pair{3, 30}, std::pair{10, 30}, std::pair{3, 365}})
        benchmark::RegisterBenchmark("CycleRows", CycleRows)
            ->Args({1920, 1080, cycles_span.first, cycles_span.second})
            ->Unit(benchmark::kNanosecond);
    // Paints of 3 or 10 cycles over 30 days, and of 3 over 365.
    for (const auto &cycles_span : {std::pair{3, 30}, std::pair{10, 30}, std::pair{3, 365}})
        benchmark::RegisterBenchmark("ViewPaint", ViewPaint)
            ->Args({1920, 1080, cycles_span.first, cycles_span.second})
            ->Unit(benchmark::kNanosecond);
    // Five repetitions and their medians, unless told otherwise.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (std::none_of(args.begin(), args.end(), [](const char *a) { return std::strstr(a, "repetitions"); })) {
        args.push_back(repetitions);
        args.push_back(aggregates);
    }
    // The repetitions of each benchmark taken in a shuffled order, so that a
    // busy moment of a shared machine falls on both sides of a ratio alike.
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(), [](const char *a) { return std::strstr(a, "interleaving"); }))
        args.push_back(interleaving);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    TableReporter reporter;
    const omq::CurvePointCounts before = omq::curvePointCounts();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const omq::CurvePointCounts after = omq::curvePointCounts();

    std::printf("\n%-12s %13s %14s %8s %13s   %s\n", "size", "whole paint", "literal loop", "ratio", "curve rows",
                "target");
    for (const auto &[W, H] : kSizes) {
        const std::string key = "/" + std::to_string(W) + "/" + std::to_string(H);
        const double paint = reporter.ms["WholePaint" + key];
        const double literal = reporter.ms["LiteralLoop" + key];
        const double rows = reporter.ms["CurveRows" + key];
        const char *target = W >= 1920 ? "ratio <= 0.5" : "";
        std::printf("%4dx%-7d %10.3f ms %11.3f ms %8.2f %10.3f ms   %s\n", W, H, paint, literal,
                    literal > 0 ? paint / literal : 0.0, rows, target);
    }
    std::printf("\n%-12s %13s %13s %8s   %s\n", "size", "options off", "all options", "ratio", "target (CPU time)");
    for (const auto &[W, H] : kSizes) {
        const std::string key = "/" + std::to_string(W) + "/" + std::to_string(H);
        const double off = reporter.cpu["WholePaint" + key], on = reporter.cpu["AllOptions" + key];
        std::printf("%4dx%-7d %10.3f ms %10.3f ms %8.2f   ratio <= 1.5\n", W, H, off, on, off > 0 ? on / off : 0.0);
    }
    std::printf("\n%-12s %13s %13s %8s   %s\n", "size", "options off", "smooth", "ratio", "target (CPU time)");
    for (const auto &[W, H] : kSizes) {
        const std::string key = "/" + std::to_string(W) + "/" + std::to_string(H);
        const double off = reporter.cpu["WholePaint" + key], on = reporter.cpu["SmoothCurves" + key];
        std::printf("%4dx%-7d %10.3f ms %10.3f ms %8.2f   %s\n", W, H, off, on, off > 0 ? on / off : 0.0,
                    W == 1920 ? "ratio <= 3" : "");
    }
    {
        const double events = reporter.ms["DayEvents/"], paint = reporter.ms["WholePaint/414/184"];
        std::printf("\n%-24s %13s %13s %8s   %s\n", "", "days ahead", "paint", "ratio", "target");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f   days ahead <= 5 ms\n", "100 years / 414x184", events, paint,
                    paint > 0 ? events / paint : 0.0);
        const double all = reporter.ms["DayEventsAllCycles/"];
        std::printf("%-24s %13s %13s %8s   %s\n", "days ahead, 100 years", "ten cycles", "three", "ratio", "target");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f   ten cycles <= 5 ms\n", "", all, events,
                    events > 0 ? all / events : 0.0);
    }
    {
        // CPU time: a shared machine's waits would swamp these short runs.
        const double three = reporter.cpu["CycleRows/1920/1080/3/30"], ten = reporter.cpu["CycleRows/1920/1080/10/30"];
        const double year = reporter.cpu["CycleRows/1920/1080/3/365"];
        // The targets are the paint's, in the next table: the rows are its
        // largest part, shown for where the time goes.
        std::printf("\n%-24s %13s %13s %8s\n", "rows at 1920x1080 (CPU)", "three", "ten", "ratio");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f\n", "cycles over 30 days",
                    three, ten, three > 0 ? ten / three : 0.0);
        std::printf("%-24s %13s %13s %8s\n", "", "30 days", "365 days", "ratio");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f\n", "three cycles", three, year, three > 0 ? year / three : 0.0);
    }
    {
        // The same pairs, painted whole.
        const double three = reporter.cpu["ViewPaint/1920/1080/3/30"], ten = reporter.cpu["ViewPaint/1920/1080/10/30"];
        const double year = reporter.cpu["ViewPaint/1920/1080/3/365"];
        std::printf("\n%-24s %13s %13s %8s   %s\n", "paint at 1920x1080 (CPU)", "three", "ten", "ratio", "target");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f   ten <= 3.5 x three\n", "cycles over 30 days", three, ten,
                    three > 0 ? ten / three : 0.0);
        std::printf("%-24s %13s %13s %8s   %s\n", "", "30 days", "365 days", "ratio", "target");
        std::printf("%-24s %10.3f ms %10.3f ms %8.2f   365 days <= 30 days\n", "three cycles", three, year,
                    three > 0 ? year / three : 0.0);
    }
    const auto points = after.points - before.points, fallbacks = after.fallbacks - before.fallbacks;
    std::printf("\nextended sine needed for %llu of %llu curve points (%.2g)\n",
                static_cast<unsigned long long>(fallbacks), static_cast<unsigned long long>(points),
                points ? double(fallbacks) / double(points) : 0.0);
    benchmark::Shutdown();
    return 0;
}
