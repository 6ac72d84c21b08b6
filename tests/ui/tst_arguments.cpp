// The command line, read before any window or display exists.
#include "CommandLine.h"

#include <QtTest>

#include <vector>

namespace {
// Builds an argument vector shaped like the one main receives, with "omq" as the program name in
// front, and returns what parseCommandLine makes of it.
omq::CommandLine parse(const QStringList &arguments)
{
    std::vector<QByteArray> bytes{"omq"};
    for (const QString &a : arguments)
        bytes.push_back(a.toLocal8Bit());
    // These pointers reach into the arrays in bytes, which must therefore stay alive and unchanged
    // until the parser returns.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // By C convention a null follows the last argument and is not counted: for "-h" alone the
    // count is 2 and argv holds three pointers.
    argv.push_back(nullptr);
    return omq::parseCommandLine(int(bytes.size()), argv.data());
}
} // namespace

class TestArguments : public QObject {
    Q_OBJECT

private slots:
    void answeredWithoutStarting_data();
    void answeredWithoutStarting();
    void chartFiles_data();
    void chartFiles();
};

void TestArguments::answeredWithoutStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("toStderr");
    // Pieces of text that must each occur somewhere in the output, not the whole of it.
    QTest::addColumn<QStringList>("said");
    const QStringList usage{"Usage: omq [options] [chart files…]", "--help", "--version", "omq.ini"};
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << false << usage;
    QTest::newRow("help before a file") << QStringList{"a.omq", "--help"} << 0 << false << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false << QStringList{"Omnira Biorhythm Quendar 2.0\n"};
    QTest::newRow("-v") << QStringList{"-v"} << 0 << false << QStringList{"Omnira Biorhythm Quendar 2.0\n"};
    // The message names the option without its dashes, and the answer goes to stderr with status
    // 1.
    QTest::newRow("unknown option") << QStringList{"--print"} << 1 << true
                                    << QStringList{"Unknown option 'print'", "omq --help"};
    QTest::newRow("unknown short option") << QStringList{"-x", "a.omq"} << 1 << true << QStringList{"'x'"};
}

void TestArguments::answeredWithoutStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, toStderr);
    QFETCH(QStringList, said);
    const omq::CommandLine line = parse(arguments);
    QVERIFY(line.done);
    QCOMPARE(line.status, status);
    QCOMPARE(line.toStderr, toStderr);
    for (const QString &part : said)
        QVERIFY2(line.output.contains(part), qPrintable(line.output));
    // Holds for the rows that name a.omq too: once the command line is answered, no file is left
    // to open.
    QVERIFY(line.files.isEmpty());
}

void TestArguments::chartFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("relative and absolute, in order") << QStringList{"b.omq", "/tmp/a chart.omq", "sub/c.omq"}
                                                     << QStringList{"b.omq", "/tmp/a chart.omq", "sub/c.omq"};
    // Everything after "--" is a file name, so neither entry may trigger help or version.
    QTest::newRow("after --, names that look like options")
        << QStringList{"--", "--help", "-v"} << QStringList{"--help", "-v"};
    QTest::newRow("a lone dash is a name") << QStringList{"-"} << QStringList{"-"};
}

void TestArguments::chartFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    const omq::CommandLine line = parse(arguments);
    QVERIFY2(!line.done, qPrintable(line.output));
    // Compares order and spelling, so a relative path must come back as it was typed.
    QCOMPARE(line.files, files);
}

QTEST_GUILESS_MAIN(TestArguments)
#include "tst_arguments.moc"
