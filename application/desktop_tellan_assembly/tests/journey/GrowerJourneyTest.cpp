// The grower's loop through the program's real main window on the real brighton_beach photos:
// the journey program (GrowerJourney.cpp) clicks and types through it for a fresh user, and
// this test reads what it recorded and checks the files it made with outside tools.
#include "ProgramSandbox.h"
#include "testing/Command.h"
#include "testing/IsoxmlReader.h"
#include "testing/SharedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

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

// The first file below the folder whose name matches the pattern ("" when none).
QString fileBelow(const QString& folder, const QString& pattern)
{
    const QRegularExpression name(QRegularExpression::wildcardToRegularExpression(pattern));
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (name.match(QFileInfo(path).fileName()).hasMatch())
            return path;
    }
    return {};
}

std::string quoted(const QString& path) { return "'" + path.toStdString() + "'"; }

// The number a text starts with ("0.121 ha" gives 0.121); NaN when there is none.
double leadingNumber(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(-?[0-9]+(?:[.,][0-9]+)?)")).match(text);
    return m.hasMatch() ? m.captured(1).replace(',', '.').toDouble() : std::nan("");
}

// Square metres on the WGS 84 ellipsoid of the rate shapefile's features with a rate above 0,
// as SpatiaLite through ogrinfo measures them.
double shapefileAppliedArea(const QString& shapefile)
{
    const std::string out = tillora::testing::runCommand(
        "ogrinfo -ro -q -dialect SQLite -sql \"SELECT SUM(ST_Area(geometry, 1)) AS a FROM '"
        + QFileInfo(shapefile).completeBaseName().toStdString() + "' WHERE rate > 0\" " + quoted(shapefile) + " 2>&1");
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("a \\(Real\\) = ([0-9.eE+-]+)")).match(QString::fromStdString(out));
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// Square metres per rate of the rate shapefile's features with a rate above 0, as SpatiaLite
// through ogrinfo measures them on the WGS 84 ellipsoid.
std::map<double, double> shapefileAreasByRate(const QString& shapefile)
{
    const std::string out = tillora::testing::runCommand(
        "ogrinfo -ro -q -dialect SQLite -sql \"SELECT rate AS r, SUM(ST_Area(geometry, 1)) AS a FROM '"
        + QFileInfo(shapefile).completeBaseName().toStdString() + "' WHERE rate > 0 GROUP BY rate\" " + quoted(shapefile)
        + " 2>&1");
    std::map<double, double> areas;
    const QRegularExpression row(QStringLiteral("r \\(Real\\) = ([0-9.eE+-]+)\\s+a \\(Real\\) = ([0-9.eE+-]+)"));
    for (auto it = row.globalMatch(QString::fromStdString(out)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        areas[m.captured(1).toDouble()] = m.captured(2).toDouble();
    }
    return areas;
}

// What the isoxml reader (check.js) says of a TaskData archive; empty when it cannot run.
QJsonObject readTaskData(const QString& taskdata)
{
    const std::string checker = tillora::testing::isoxmlCheckScript(TILLORA_ISOXML_DIR);
    if (checker.empty())
        return {};
    const std::string report = tillora::testing::runCommand("node '" + checker + "' " + quoted(taskdata));
    return QJsonDocument::fromJson(QByteArray::fromStdString(report)).object();
}

// Whether a point lies inside a ring of (x, y) points (even-odd rule).
bool inRing(const QList<QPointF>& ring, QPointF p)
{
    bool inside = false;
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y() > p.y()) != (ring[j].y() > p.y())
            && p.x() < (ring[j].x() - ring[i].x()) * (p.y() - ring[i].y()) / (ring[j].y() - ring[i].y()) + ring[i].x())
            inside = !inside;
    return inside;
}

// Metres from a point (longitude, latitude) to the nearest edge of a ring, the degrees scaled at
// the point.
double edgeDistance(const QList<QPointF>& ring, QPointF p)
{
    const double my = M_PI / 180.0 * 6371008.8, mx = my * std::cos(p.y() * M_PI / 180.0);
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const QPointF a((ring[j].x() - p.x()) * mx, (ring[j].y() - p.y()) * my);
        const QPointF b((ring[i].x() - p.x()) * mx, (ring[i].y() - p.y()) * my);
        const QPointF d = b - a;
        const double l2 = QPointF::dotProduct(d, d);
        const double t = l2 > 0 ? std::clamp(-QPointF::dotProduct(a, d) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(a.x() + t * d.x(), a.y() + t * d.y()));
    }
    return best;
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
    for (const char* folder : {"exports/taskdata", "exports/shapefile", "exports/report", "exports/vari_taskdata",
                               "exports/vari_shapefile", "exports/vari_eavision"})
        QDir(sandbox.dir.path()).mkpath(folder);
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
    // A failed journey leaves its home, logs and exports for a look.
    struct KeepOnFailure {
        Sandbox& sandbox;
        ~KeepOnFailure()
        {
            if (::testing::Test::HasFailure()) {
                sandbox.dir.setAutoRemove(false);
                std::cout << "the journey's home is kept in " << sandbox.dir.path().toStdString() << "\n"
                          << tillora::testing::runCommand("ls -laR '" + sandbox.path("exports").toStdString() + "'");
            }
        }
    } keep{sandbox};
    const QByteArray output = program.readAll();
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << output.right(4000).toStdString();
    ASSERT_EQ(program.exitCode(), 0) << all << "\n" << output.right(4000).toStdString();
    // Nothing of GDAL's own ("ERROR 1: ...", "Warning 1: ...") reaches the program's output: each
    // call either avoids the condition or says it in the program's words.
    const QRegularExpression gdalLine(QStringLiteral("^(ERROR|Warning) [0-9]+: "), QRegularExpression::MultilineOption);
    EXPECT_FALSE(gdalLine.match(QString::fromUtf8(output)).hasMatch()) << output.right(4000).toStdString();
    // Every owner of a worker's thread ended it before it went, up to the window's close.
    const QByteArray logs = sandbox.logsSince();
    EXPECT_EQ(logs.count("still running while context object is destroyed"), 0);
    EXPECT_FALSE(lines.contains("failed")) << all;

    // The layers the window listed after processing and after the index.
    const QStringList layers = lines.value("layers");
    ASSERT_GE(layers.size(), 2) << all;
    EXPECT_TRUE(layers[0].contains("Orthomosaic")) << layers[0].toStdString();
    EXPECT_TRUE(layers[0].contains("Surface model")) << layers[0].toStdString();
    EXPECT_TRUE(layers[1].split(';').contains("TGI") || layers[1].contains("TGI/")) << layers[1].toStdString();

    // A finished run shows its layers without a notice of its own.
    EXPECT_TRUE(lines.value("notice").isEmpty()) << all;

    // The window says what it expects of the run: the options dialog's "about ..." and, from half
    // the bar on, "about ... remaining" (how close they come is the estimate's own test, not the
    // journey's, whose time depends on what else the machine runs).
    const auto seconds = [](const QString& text) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("about (?:(\\d+) hours? ?)?(?:(\\d+) mins? ?)?(?:(\\d+) secs?)?")).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble() : -1.0;
    };
    const QStringList run = lines.value("processingMs").value(0).split('|');
    ASSERT_GT(run.value(0).toDouble(), 0.0) << all;
    EXPECT_GT(seconds(lines.value("promisedTime").value(0)), 0.0) << all;
    int judged = 0;
    for (const QString& sample : lines.value("bar")) {
        const QString bar = sample.section('|', 1);
        const QRegularExpressionMatch percent = QRegularExpression(QStringLiteral("(\\d+)% \\(about ")).match(bar);
        if (!percent.hasMatch() || percent.captured(1).toInt() < 50 || percent.captured(1).toInt() >= 100)
            continue;
        ++judged;
        EXPECT_GE(seconds(bar), 0.0) << bar.toStdString();
    }
    EXPECT_GT(judged, 2) << all;

    // The scan summary: the photos' storage size in base 1024 says so (64,898,696 bytes), and the
    // acquisition time is the shared acquisition text alone (no photo count of its own).
    const QStringList scan = lines.value("scanSummary").value(0).split('|');
    ASSERT_EQ(scan.size(), 2) << all;
    EXPECT_TRUE(scan[0].contains("Storage size: 61.89 MiB")) << scan[0].toStdString();
    EXPECT_FALSE(scan[1].isEmpty()) << all;
    EXPECT_NE(scan[1], "Information not available") << scan[1].toStdString();
    EXPECT_FALSE(scan[1].contains("scanned")) << scan[1].toStdString();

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

    // The brush stroke changed what the cell shows and the undo brought it back.
    EXPECT_EQ(lines.value("undoAfterPaint").value(0), "on") << all;
    const QStringList colours = lines.value("brushColours").value(0).split(',');
    ASSERT_EQ(colours.size(), 3) << all;
    EXPECT_NE(colours[1], colours[0]) << all;
    EXPECT_EQ(colours[2], colours[0]) << all;

    // The TaskData archive, read by the isoxml package: no warnings, three zones with the rates
    // in ISO 11783 units (mg/m², 100 kg/ha = 10,000 mg/m²).
    const QString exports = sandbox.path("exports");
    const QString taskdata = fileBelow(exports + "/taskdata", "*.zip");
    ASSERT_FALSE(taskdata.isEmpty()) << "no TaskData archive";
    const QJsonObject read = readTaskData(taskdata);
    if (read.isEmpty()) {
        ADD_FAILURE() << "the npm isoxml reader could not be installed (node, npm, flock), or it read nothing of "
                      << taskdata.toStdString();
    } else {
        const std::string report = QJsonDocument(read).toJson(QJsonDocument::Compact).toStdString();
        EXPECT_TRUE(read["warnings"].toArray().isEmpty()) << report;
        EXPECT_TRUE(read["problems"].toArray().isEmpty()) << report;
        EXPECT_GT(read["gridCells"].toInt(), 0) << report;
        QList<double> zoneRates;
        for (const QJsonValue zone : read["zones"].toArray())
            for (const QJsonValue rate : zone.toObject()["rates"].toArray())
                if (rate.toDouble() > 0)
                    zoneRates << rate.toDouble();
        std::sort(zoneRates.begin(), zoneRates.end());
        EXPECT_EQ(zoneRates, (QList<double>{10000, 15000, 20000})) << report;
        EXPECT_EQ(read["treated"].toObject()["outside"].toInt(), 0) << "treated cells centred off the field\n" << report;
    }

    // The rate shapefile, read by ogrinfo: the three rates are among its cells' values.
    const QString shapefile = fileBelow(exports + "/shapefile", "*.shp");
    ASSERT_FALSE(shapefile.isEmpty()) << "no rate shapefile";
    const std::string cells = tillora::testing::runCommand("ogrinfo -ro -al -geom=NO " + quoted(shapefile) + " 2>&1");
    EXPECT_NE(cells.find("Feature Count"), std::string::npos) << cells.substr(0, 2000);
    for (const char* rate : {"100", "150", "200"})
        EXPECT_TRUE(QString::fromStdString(cells).contains(QRegularExpression(QString(" = %1(\\.0+)?\\b").arg(rate))))
            << rate << "\n" << cells.substr(0, 3000);

    // The operations export page: the disclaimer is asked on the first export only, and the page
    // opens again on the target last exported for. Each finished export opens the folder chosen in
    // the destination dialog, which holds its files.
    EXPECT_EQ(lines.value("export_taskdataOpened").value(0), "1|XAG") << all;
    EXPECT_EQ(lines.value("export_shapefileOpened").value(0), "0|Generic tractor/sprayer") << all;
    EXPECT_EQ(lines.value("export_vari_eavisionOpened").value(0), "0|Generic tractor/sprayer") << all;
    for (const auto& [stage, file] : {std::pair{QString("export_shapefile"), shapefile},
                                      std::pair{QString("export_taskdata"), fileBelow(exports + "/taskdata", "*.zip")}}) {
        const QString folder = lines.value(stage + "Shown").value(0);
        ASSERT_FALSE(folder.isEmpty()) << stage.toStdString() << ": " << all;
        EXPECT_TRUE(QFileInfo(file).absolutePath().startsWith(folder)) << folder.toStdString() << " / " << file.toStdString();
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
        EXPECT_EQ(folder, QDir::cleanPath(exports + "/" + stage.mid(7))) << "the folder chosen in the dialog";
    }

    // The zone table: units in its headings, three quantile zones of about a third of the field
    // each, and areas that add up to what the rate shapefile holds (cells cut to the field).
    const QStringList table = lines.value("zoneTable").value(0).split('|');
    ASSERT_EQ(table.size(), 3) << all;
    EXPECT_EQ(table[0], "Rate [kg/ha];Area [ha];Amount [kg]") << all;
    const QStringList zoneCells = table[1].split(';');
    ASSERT_EQ(zoneCells.size(), 3) << all;
    double tableArea = 0.0;
    for (const QString& zone : zoneCells) {
        tableArea += leadingNumber(zone.section(',', 0, 0));
        EXPECT_NEAR(leadingNumber(zone.section(',', 1, 1)), 100.0 / 3.0, 6.0) << "quantile share " << zone.toStdString();
    }
    const double appliedHa = shapefileAppliedArea(shapefile) / 10000.0;
    ASSERT_FALSE(std::isnan(appliedHa)) << "ogrinfo gave no area of " << shapefile.toStdString();
    // Three areas rounded to 0.001 ha each.
    EXPECT_NEAR(tableArea, appliedHa, 0.002) << all;
    EXPECT_NEAR(leadingNumber(table[2].section(',', 0, 0)), appliedHa, 0.0015) << all;

    // The report under its typed new name, in the folder typed without Enter: pdftotext finds the
    // rates, the field's area and the applied area of the shapefile (in hectares, as the table's
    // area column says).
    const QString report = exports + "/report/field report.pdf";
    ASSERT_TRUE(QFileInfo::exists(report)) << all;
    const QString text = QString::fromStdString(tillora::testing::runCommand("pdftotext -layout " + quoted(report) + " -"));
    for (const char* rate : {"100", "150", "200"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(rate))) << rate << "\n" << text.left(3000).toStdString();
    // Counts read as English: the operation's boundaries page names its one boundary.
    EXPECT_TRUE(text.contains("with 1 boundary")) << text.toStdString();
    EXPECT_FALSE(text.contains("boundary(s)")) << text.toStdString();
    // The map's acquisition time says that it covers the photos the map used.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("photos\\s+used\\s+in\\s+the\\s+map")))) << text.toStdString();
    EXPECT_TRUE(text.contains(area.section(' ', 0, 0))) << area.toStdString() << "\n" << text.left(3000).toStdString();
    const QRegularExpressionMatch applied =
        QRegularExpression(QStringLiteral("Applied area\\s+([0-9.,]+)")).match(text);
    ASSERT_TRUE(applied.hasMatch()) << text.toStdString();
    EXPECT_NEAR(leadingNumber(applied.captured(1)), appliedHa, 0.0015) << text.toStdString();
    // The prescription table's total amount is the zone table's.
    const QRegularExpressionMatch total = QRegularExpression(QStringLiteral("Total:\\s+([0-9.,]+)\\s+([0-9.,]+)\\s+([0-9.,]+)")).match(text);
    ASSERT_TRUE(total.hasMatch()) << text.toStdString();
    EXPECT_NEAR(leadingNumber(total.captured(1)), appliedHa, 0.0015) << text.toStdString();
    EXPECT_EQ(total.captured(3), table[2].section(',', 1, 1)) << text.toStdString();

    // VARI in four quantile zones on 3 m cells turned by 30 degrees, at the default zone detail:
    // each zone covers a quarter of the field in the rate shapefile (within 2 points), and the
    // ISO 11783 grid treats no cell centred off the field.
    EXPECT_EQ(lines.value("variGrid").value(0), "3.00,30.0") << all;
    const QString variShapefile = fileBelow(exports + "/vari_shapefile", "*.shp");
    ASSERT_FALSE(variShapefile.isEmpty()) << "no rate shapefile of the VARI operation";
    const std::map<double, double> byRate = shapefileAreasByRate(variShapefile);
    ASSERT_EQ(byRate.size(), 4u) << all;
    double variArea = 0.0;
    for (const auto& [rate, squareMetres] : byRate)
        variArea += squareMetres;
    const double expectedRates[] = {50.0, 80.0, 110.0, 140.0};
    int zone = 0;
    double variAmount = 0.0;
    for (const auto& [rate, squareMetres] : byRate) {
        EXPECT_NEAR(rate, expectedRates[zone++], 1e-6);
        EXPECT_NEAR(100.0 * squareMetres / variArea, 25.0, 2.0) << "quantile share of " << rate << " l/ha: "
                                                                << squareMetres << " of " << variArea << " m²";
        variAmount += rate * squareMetres / 10000.0;
        std::cout << "VARI shapefile: " << rate << " l/ha on " << squareMetres << " m² ("
                  << 100.0 * squareMetres / variArea << " %)\n";
    }
    std::cout << "VARI zone table: " << lines.value("variZoneTable").value(0).toStdString() << "\n"
              << "VARI shapefile: " << variArea << " m², " << variAmount << " l\n";
    const QString variTaskdata = fileBelow(exports + "/vari_taskdata", "*.zip");
    ASSERT_FALSE(variTaskdata.isEmpty()) << "no TaskData archive of the VARI operation";
    const QJsonObject variRead = readTaskData(variTaskdata);
    if (variRead.isEmpty()) {
        ADD_FAILURE() << "the npm isoxml reader could not read " << variTaskdata.toStdString();
    } else {
        const std::string report = QJsonDocument(variRead).toJson(QJsonDocument::Compact).left(3000).toStdString();
        EXPECT_TRUE(variRead["warnings"].toArray().isEmpty()) << report;
        EXPECT_TRUE(variRead["problems"].toArray().isEmpty()) << report;
        const QJsonObject treated = variRead["treated"].toObject();
        EXPECT_GT(treated["cells"].toInt(), 0) << report;
        EXPECT_EQ(treated["outside"].toInt(), 0) << "treated cells centred off the field\n" << report;
        // The grid's ground and amount beside the shapefile's: cells centred on the field stand
        // for it, give or take the cells its edge cuts.
        QList<double> processValues;
        for (const QJsonValue z : variRead["zones"].toArray())
            for (const QJsonValue rate : z.toObject()["rates"].toArray())
                if (rate.toDouble() > 0)
                    processValues << rate.toDouble();
        std::sort(processValues.begin(), processValues.end());
        ASSERT_EQ(processValues.size(), 4) << report;
        const double litresPerValue = 50.0 / processValues.first() / 10000.0; // l per (value x m²)
        const double gridArea = treated["area"].toDouble();
        const double gridAmount = treated["amount"].toDouble() * litresPerValue;
        std::cout << "VARI ISO 11783 grid: " << treated["cells"].toInt() << " cells, " << gridArea << " m², " << gridAmount
                  << " l\n";
        EXPECT_NEAR(gridArea, variArea, 0.05 * variArea);
        EXPECT_NEAR(gridAmount, variAmount, 0.05 * variAmount);
    }

    // The EAVision VRA mission of the same operation: its 5 m cells with a level are centred on
    // the field its border names, and hold about the field's area and amount.
    const QString eavision = fileBelow(exports + "/vari_eavision", "*.json");
    ASSERT_FALSE(eavision.isEmpty()) << "no EAVision mission of the VARI operation";
    QFile missionFile(eavision);
    ASSERT_TRUE(missionFile.open(QIODevice::ReadOnly));
    const QJsonObject mission = QJsonDocument::fromJson(missionFile.readAll()).object();
    QList<QPointF> border;
    const QString wkt = mission["borderWKT"].toString();
    for (const QString& pair : wkt.mid(wkt.indexOf("((") + 2).section("))", 0, 0).split(',')) {
        const QStringList xy = pair.simplified().split(' ');
        if (xy.size() == 2)
            border << QPointF(xy[0].toDouble(), xy[1].toDouble());
    }
    ASSERT_GE(border.size(), 4) << wkt.toStdString();
    QHash<int, double> dosage;
    for (const QJsonValue level : mission["dataTypeLevel"].toArray())
        dosage[level.toObject()["level"].toInt()] = level.toObject()["dosage"].toDouble();
    const int missionRows = mission["rows"].toInt(), missionColumns = mission["columns"].toInt();
    const QJsonArray weights = mission["weightData"].toArray();
    ASSERT_EQ(weights.size(), missionRows * missionColumns);
    const double north = mission["originEndLat"].toDouble(), west = mission["originLng"].toDouble();
    const double south = mission["originLat"].toDouble(), east = mission["originEndLng"].toDouble();
    const double dLat = (north - south) / missionRows, dLon = (east - west) / missionColumns;
    int treatedCells = 0, offField = 0;
    double missionArea = 0.0, missionAmount = 0.0;
    for (int i = 0; i < missionRows; ++i)
        for (int j = 0; j < missionColumns; ++j) {
            const int level = weights[i * missionColumns + j].toInt();
            if (level <= 0 || dosage.value(level) <= 0)
                continue;
            const QPointF centre(west + (j + 0.5) * dLon, north - (i + 0.5) * dLat);
            ++treatedCells;
            // The file's cells read as a grid of latitudes and longitudes between its corners lie
            // up to about a metre from the writer's north-up metric cells (the meridians converge).
            offField += !inRing(border, centre) && edgeDistance(border, centre) > 1.0;
            const double cellArea = (dLat * M_PI / 180 * 6371008.8) * (dLon * M_PI / 180 * 6371008.8 * std::cos(centre.y() * M_PI / 180));
            missionArea += cellArea;
            missionAmount += dosage.value(level) / 1000.0 * cellArea; // dosage in ml/m²
        }
    std::cout << "VARI EAVision grid: " << treatedCells << " cells, " << missionArea << " m², " << missionAmount << " l\n";
    EXPECT_GT(treatedCells, 0);
    EXPECT_EQ(offField, 0) << "EAVision cells centred off the field";
    EXPECT_NEAR(missionArea, variArea, 0.1 * variArea);
    EXPECT_NEAR(missionAmount, variAmount, 0.1 * variAmount);
}
