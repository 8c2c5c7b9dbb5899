// The grower's loop through the program's real main window on the real brighton_beach photos:
// the journey program (GrowerJourney.cpp) clicks and types through it for a fresh user, and
// this test reads what it recorded and checks the files it made with outside tools.
#include "ProgramSandbox.h"
#include "testing/SharedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using programtest::Sandbox;

// The record's lines by their first field.
QHash<QString, QStringList> readRecord(const QString& path, std::string& all)
{
    QHash<QString, QStringList> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QString text = QString::fromUtf8(file.readAll());
    all = text.toStdString();
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const int bar = line.indexOf('|');
        lines[line.left(bar)].append(bar < 0 ? QString() : line.mid(bar + 1));
    }
    return lines;
}

} // namespace

TEST(GrowerJourney, FromPhotosToPrescriptionInTheWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    int argc = 1;
    char name[] = "grower_journey_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    Sandbox sandbox;
    QDir(sandbox.dir.path()).mkpath("exports");
    const QString shots = QDir::currentPath() + "/screenshots/grower_journey";
    QDir(shots).removeRecursively();
    QDir().mkpath(shots);
    const QString record = sandbox.path("journey.txt");
    QProcessEnvironment env = sandbox.environment(true);
    env.insert("TILLORA_PROBE_RECORD", record);
    env.insert("TILLORA_SCREENSHOT_DIR", shots);
    env.insert("TILLORA_JOURNEY_PHOTOS", QString::fromStdString(photos.string()));
    env.insert("TILLORA_JOURNEY_EXPORTS", sandbox.path("exports"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(TILLORA_GROWER_JOURNEY, {"--test::journey"});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 1500000)
        program.waitForFinished(200);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the journey timed out";
    }
    std::string all;
    const auto lines = readRecord(record, all);
    // The stages and their seconds, for the closing note of a run.
    std::cout << all;
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().right(4000).toStdString();
    ASSERT_EQ(program.exitCode(), 0) << all << "\n" << program.readAll().right(4000).toStdString();
    EXPECT_FALSE(lines.contains("failed")) << all;

    // The layers the window listed after processing and after the index.
    const QStringList layers = lines.value("layers");
    ASSERT_GE(layers.size(), 2) << all;
    EXPECT_TRUE(layers[0].contains("/Orthomosaic")) << layers[0].toStdString();
    EXPECT_TRUE(layers[0].contains("/Surface model")) << layers[0].toStdString();
    EXPECT_TRUE(layers[1].contains("TGI/Index")) << layers[1].toStdString();

    // The field drawn by six clicks: one boundary on the page, with its area.
    const QStringList boundaries = lines.value("boundaries");
    ASSERT_EQ(boundaries.size(), 1) << all;
    const QStringList rows = boundaries.first().split(';');
    ASSERT_EQ(rows.size(), 1) << all;
    const QString area = rows.first().section('=', 1);
    EXPECT_TRUE(area.endsWith(" ha") || area.endsWith(" m²")) << area.toStdString();
    EXPECT_GT(area.section(' ', 0, 0).toDouble(), 0.0) << area.toStdString();

    // The operation: zonation of TGI, unit weight, the three typed rates.
    EXPECT_TRUE(lines.value("baseLayer").value(0).contains("TGI")) << all;
    // Weight: the drop-down names the unit of its rates.
    EXPECT_EQ(lines.value("unit").value(0), "Kilograms") << all;
    const QStringList rates = lines.value("typedRates").value(0).split(',');
    ASSERT_EQ(rates.size(), 3) << all;
    const double expected[] = {100.0, 150.0, 200.0};
    for (int zone = 0; zone < 3; ++zone)
        EXPECT_DOUBLE_EQ(QString(rates[zone]).remove(QRegularExpression("[^0-9.]")).toDouble(), expected[zone]) << all;
    EXPECT_TRUE(lines.value("layers").value(2).contains("Field TGI")) << all;

    // Escape on the dashboard changed nothing; the project opened again holds its field and operation.
    EXPECT_EQ(lines.value("escapeOnDashboard").value(0), "unchanged") << all;
    EXPECT_TRUE(lines.value("reopenedLayers").value(0).contains("Field TGI")) << all;
    EXPECT_EQ(lines.value("reopenedBoundaries").value(0), boundaries.first()) << all;
}
