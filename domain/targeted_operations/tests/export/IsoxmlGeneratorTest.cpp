/*
 * Runs the ISOXML writer and opens the finished zip through GDAL's /vsizip/ paths, comparing the
 * elements of TASKDATA.XML and the raw grid bytes with the fixture field. An Export object does
 * the whole run in its constructor, so a test creates one and then inspects its members. xml and
 * grid are filled only after a successful run, so `ok` has to be checked before they are used.
 * Export data with chosen names, layer or cell size comes from withNames. Unit, rate and text
 * conversions are tested without an archive, through a probe that forwards to the writer's static
 * functions.
 */
#include "targeted_operations/entities/export/IsoxmlGenerator.h"

#include "ExportFixture.h"
#include "TaskDataReading.h"
#include "../TestEnvironment.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

using namespace tops::entities;
using namespace tops::common;

namespace tops::entities {
// The writer's own conversions of units, rates and texts.
struct IsoxmlGeneratorProbe {
    // The forwarded functions are static, so neither a writer nor export data is needed to call
    // them.
    static ProcessDataSpec processDataSpec(PrescriptionUnit unit) { return IsoxmlGenerator::processDataSpec(unit); }
    static QList<double> ratesByZoneIndex(const QList<PrescriptionRateEntry>& entries)
    {
        return IsoxmlGenerator::ratesByZoneIndex(entries);
    }
    static QString ddiToHex(int ddi, int width) { return IsoxmlGenerator::ddiToHex(ddi, width); }
    static QString designator(const QString& text) { return IsoxmlGenerator::designator(text); }
};
} // namespace tops::entities

namespace {

using tops_test::Element;
using tops_test::named;
using tops_test::parse;
using tops_test::readVsi;

// The order of the members matters. The writer keeps a raw pointer into `data`, so `data` must be
// built before it and destroyed after it; `dir` comes first so that the folder goes last.
struct Export {
    QTemporaryDir dir;
    std::unique_ptr<TOpsExportData> data;
    std::unique_ptr<IsoxmlGenerator> writer;
    bool ok = false;
    QStringList messages;
    QString zip;
    std::vector<Element> xml;
    QByteArray grid;

    // The export runs here, and a failure is only recorded in `ok` and `messages`, which lets
    // tests that expect a failure use the same type. A constructor cannot use ASSERT, so the
    // folder check is an EXPECT. From `input` only the moved member may be used afterwards.
    Export(const tops_test::ExportField& field, std::unique_ptr<TOpsExportData> input)
        : data(std::move(input)), writer(std::make_unique<IsoxmlGenerator>(data.get()))
    {
        writer->setOutputFolder(dir.path());
        EXPECT_TRUE(prepareFolders(tops_test::exportPathsOf(*writer)));
        ok = tops_test::runWriter(*writer, &messages);
        // Worked out even when the run failed, so that a test can check that no file was left at
        // this path.
        zip = isoxmlZipPath(tops_test::exportPathsOf(*writer));
        if (ok) {
            xml = parse(readVsi("/vsizip/" + zip.toStdString() + "/TASKDATA.XML"));
            grid = readVsi("/vsizip/" + zip.toStdString() + "/GRD00001.bin");
        }
        (void)field;
    }
};

// Fills in the names, the layer and the cell size that a test wants to vary. A snapshot without a
// name counts as not given and is replaced by the fixture's layer, so an altered snapshot must
// keep its name to take effect.
std::unique_ptr<TOpsExportData> withNames(const tops_test::ExportField& field, int type, QString client, QString farm,
                                          QString crop, QString variety, OperationLayerSnapshot snapshot = {},
                                          double cellSize = 2.0)
{
    if (snapshot.name.isEmpty())
        snapshot = field.layer();
    return std::make_unique<TOpsExportData>(QStringLiteral("Project A"), nullptr, nullptr, field.zones, field.grid,
                                            type, QString(), ExportOptions{}, cellSize, client, farm, crop, variety,
                                            std::move(snapshot));
}

} // namespace

TEST(IsoxmlGenerator, WritesTheTaskDataArchive)
{
    GDALAllRegister();
    tops_test::ExportField field;
    Export e(field, field.data(ISOXML));
    ASSERT_TRUE(e.ok) << e.messages.join("; ").toStdString();
    EXPECT_TRUE(e.zip.endsWith("/Project A/Field 7.zip"));
    EXPECT_FALSE(QDir(e.dir.path() + "/Project A/to-be-zipped").exists());

    // GDAL returns a list of strings ended by a null pointer, or null if the archive can't be
    // read; the loop covers both. The list belongs to the caller and is released with CSLDestroy.
    char** entries = VSIReadDir(("/vsizip/" + e.zip.toStdString()).c_str());
    QStringList names;
    for (char** p = entries; p && *p; ++p)
        names << QString::fromUtf8(*p);
    CSLDestroy(entries);
    // Sorted because the order of the entries in the archive is not part of what is tested.
    names.sort();
    EXPECT_EQ(names, QStringList({"GRD00001.bin", "TASKDATA.XML"}));
    // Each entry is dated 1980-01-01 00:00, not the DOS date 0 (month and day 0).
    QProcess dates;
    // The dates are collected in a set, so a single tuple in the output means that the entries all
    // share it. The path is passed as an argument of its own and needs no quoting.
    dates.start("python3", {"-c", "import sys, zipfile; print(sorted({i.date_time for i in "
                                  "zipfile.ZipFile(sys.argv[1]).infolist()}))", e.zip});
    // Waits without a time limit, but returns false if python3 could not be started, which ends
    // the test here.
    ASSERT_TRUE(dates.waitForFinished(-1));
    EXPECT_EQ(dates.readAllStandardOutput().trimmed(), "[(1980, 1, 1, 0, 0, 0)]") << dates.readAllStandardError().toStdString();

    ASSERT_FALSE(e.xml.empty());
    const Element& root = e.xml[0];
    EXPECT_EQ(root.name, "ISO11783_TaskData");
    EXPECT_EQ(root["VersionMajor"], "4");
    EXPECT_EQ(root["VersionMinor"], "3");
    EXPECT_EQ(root["DataTransferOrigin"], "1");
    EXPECT_LE(root["ManagementSoftwareVersion"].size(), 32);

    const auto vpn = named(e.xml, "VPN");
    ASSERT_EQ(vpn.size(), 1u);
    // One step of the stored integer rate is worth 0.0001 L/ha; the PDV values below are counted
    // in these steps.
    EXPECT_EQ(vpn[0]["C"], "0.000100000");
    EXPECT_EQ(vpn[0]["D"], "2");
    EXPECT_EQ(vpn[0]["E"], "L/ha");
    EXPECT_TRUE(named(e.xml, "CTR").empty());
    EXPECT_TRUE(named(e.xml, "CTP").empty());

    const auto pfd = named(e.xml, "PFD");
    ASSERT_EQ(pfd.size(), 1u);
    EXPECT_EQ(pfd[0]["C"], "Field 7");
    // The field is 80 m by 80 m, so 6400 m2, and the obstacle takes 100 m2 away.
    EXPECT_NEAR(pfd[0]["D"].toDouble(), 6400.0 - 100.0, 5.0);
    // These letters refer to customer, farm, crop and variety. No such elements may be referenced
    // when the export has no names for them.
    EXPECT_FALSE(pfd[0].has("E") || pfd[0].has("F") || pfd[0].has("G") || pfd[0].has("H"));
    const auto lsg = named(e.xml, "LSG");
    ASSERT_EQ(lsg.size(), 2u) << "the obstacle is a hole of the one partfield polygon";
    EXPECT_EQ(lsg[0]["A"], "1");
    EXPECT_EQ(lsg[1]["A"], "2");
    EXPECT_EQ(named(e.xml, "PLN").size(), 1u);

    const auto tzn = named(e.xml, "TZN");
    const auto pdv = named(e.xml, "PDV");
    ASSERT_EQ(tzn.size(), 3u);
    ASSERT_EQ(pdv.size(), 3u);
    // Code 254 marks what lies outside the rated zones and carries rate 0. The same number must
    // appear in the grid cells and in the task's J attribute, so the three have to change
    // together.
    EXPECT_EQ(tzn[0]["A"], "254");
    EXPECT_EQ(pdv[0]["B"], "0");
    EXPECT_EQ(tzn[1]["A"], "1");
    EXPECT_EQ(pdv[1]["A"], "0001");
    // 150 L/ha divided by 0.0001 L/ha a step gives 1500000.
    EXPECT_EQ(pdv[1]["B"], "1500000"); // 150 L/ha
    EXPECT_EQ(pdv[1]["E"], "VPN1");
    EXPECT_EQ(pdv[2]["B"], "2000000");
    EXPECT_NEAR(pdv[1]["B"].toDouble() * vpn[0]["C"].toDouble(), 150.0, 1e-9);

    const auto tsk = named(e.xml, "TSK");
    ASSERT_EQ(tsk.size(), 1u);
    EXPECT_EQ(tsk[0]["J"], "254");
    const auto grd = named(e.xml, "GRD");
    ASSERT_EQ(grd.size(), 1u);
    // One level deeper than the task, so the grid belongs inside it and does not stand beside it.
    EXPECT_EQ(grd[0].depth, tsk[0].depth + 1);
    EXPECT_EQ(grd[0]["G"], "GRD00001");
    EXPECT_EQ(grd[0]["I"], "1");
    const qint64 columns = grd[0]["E"].toLongLong(), rows = grd[0]["F"].toLongLong();
    // The grid takes one byte for each cell, so the stated file length, the number of cells and
    // the real size of the file are the same number.
    EXPECT_EQ(grd[0]["H"].toLongLong(), columns * rows);
    EXPECT_EQ(e.grid.size(), columns * rows);
    EXPECT_NEAR(columns, 40, 1); // 80 m of field in 2 m cells
    EXPECT_NEAR(rows, 40, 1);

    // Every cell against the exact conversion of its centre through the zone grid.
    const double lat0 = grd[0]["A"].toDouble(), lon0 = grd[0]["B"].toDouble();
    const double dn = grd[0]["C"].toDouble(), de = grd[0]["D"].toDouble();
    std::map<int, int> counts;
    int mismatches = 0;
    for (qint64 r = 0; r < rows; ++r)
        for (qint64 c = 0; c < columns; ++c) {
            // Rows follow one another without padding. The cast is needed where char is signed,
            // since code 254 would otherwise read as -2.
            const auto code = static_cast<std::uint8_t>(e.grid[static_cast<qsizetype>(r * columns + c)]);
            ++counts[code];
            // The half steps move from the cell's corner to its centre: cell (0, 0) is looked up
            // at lat0 + dn / 2, lon0 + de / 2.
            const auto [x, y] = field.grid->geoCoordinateToPixel({lat0 + (r + 0.5) * dn, lon0 + (c + 0.5) * de});
            int expected = 254;
            // Checked on the fractional values, before the casts: -0.5 would be cut to 0 and pass
            // for a pixel inside the image.
            if (x >= 0 && y >= 0 && x < field.cells && y < field.cells) {
                const int v = field.zones->constScanLine(static_cast<int>(y))[static_cast<int>(x)];
                if (v == 1 || v == 2)
                    expected = v;
            }
            mismatches += expected != code;
        }
    EXPECT_EQ(mismatches, 0);
    // 400 cells of 4 m2 are 1600 m2 for each zone. The tolerance allows for cells along the zone's
    // edge falling to either side.
    EXPECT_NEAR(counts[1], 400, 25);
    EXPECT_NEAR(counts[2], 400, 25);
    // The three codes add up to the whole grid, so no other value occurs.
    EXPECT_EQ(counts[1] + counts[2] + counts[254], columns * rows);

    if (tops_test::haveTool("xmllint")) {
        // xmllint can't read GDAL's virtual paths, so the document is copied to a real file, which
        // is closed first to get its bytes onto disk.
        QTemporaryDir x;
        QFile out(x.path() + "/TASKDATA.XML");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(readVsi("/vsizip/" + e.zip.toStdString() + "/TASKDATA.XML"));
        out.close();
        // With --noout nothing is printed for a well-formed file, so the echo turns the exit
        // status into text that can be compared.
        EXPECT_EQ(tops_test::runCommand("xmllint --noout '" + out.fileName().toStdString() + "' && echo ok"), "ok\n");
    }
}

TEST(IsoxmlGenerator, NamesOfClientFarmAndCrop)
{
    GDALAllRegister();
    tops_test::ExportField field;
    const QString longName = QString(40, QChar('x'));
    Export e(field, withNames(field, HORSCH_ISOXML, longName, "Hof", "Weizen", "Julius"));
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.zip.endsWith("/HORSCH/Field 7.zip"));
    ASSERT_EQ(named(e.xml, "CTR").size(), 1u);
    // The client's name has 40 characters and is cut to 32.
    EXPECT_EQ(named(e.xml, "CTR")[0]["B"], QString(32, QChar('x')));
    EXPECT_EQ(named(e.xml, "FRM")[0]["B"], "Hof");
    EXPECT_EQ(named(e.xml, "CTP")[0]["B"], "Weizen");
    EXPECT_EQ(named(e.xml, "CVT")[0]["B"], "Julius");
    // The variety is a child of the crop, which explains the second export below: a variety
    // without a crop has no place to go, so both elements and the reference H are left out.
    EXPECT_EQ(named(e.xml, "CVT")[0].depth, named(e.xml, "CTP")[0].depth + 1);
    const Element pfd = named(e.xml, "PFD")[0];
    EXPECT_EQ(pfd["E"], "CTR1");
    EXPECT_EQ(pfd["F"], "FRM1");
    EXPECT_EQ(pfd["G"], "CTP1");
    EXPECT_EQ(pfd["H"], "CVT1");

    Export variety(field, withNames(field, ISOXML, {}, {}, {}, "Julius"));
    ASSERT_TRUE(variety.ok);
    EXPECT_TRUE(named(variety.xml, "CTP").empty());
    EXPECT_TRUE(named(variety.xml, "CVT").empty());
    EXPECT_FALSE(named(variety.xml, "PFD")[0].has("H"));
}

TEST(IsoxmlGenerator, DesignatorsKeepSurrogatePairsAndDropCharactersXmlRefuses)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xBE"); // two UTF-16 units
    const QString name = QString(31, QChar('a')) + emoji;
    // 31 letters and a pair of two units make 33, one over the limit of 32. Cutting at 32 would
    // leave half a pair, so the whole character goes and 31 letters remain. With 30 letters the
    // pair just fits.
    EXPECT_EQ(IsoxmlGeneratorProbe::designator(name), QString(31, QChar('a')));
    EXPECT_EQ(IsoxmlGeneratorProbe::designator(QString(30, QChar('a')) + emoji), QString(30, QChar('a')) + emoji);
    // The literals are split because a hex escape takes in as many hex digits as follow: "\x01B"
    // would be one character, not two.
    EXPECT_EQ(IsoxmlGeneratorProbe::designator(QString::fromUtf8("A\x01" "B\x1F" "C")), "ABC");
    EXPECT_EQ(IsoxmlGeneratorProbe::ddiToHex(11, 4), "000B");
}

TEST(IsoxmlGenerator, RatesByZoneIndexIgnoreEntriesOutsideTheList)
{
    // The result is as long as the list of entries, here 4, so valid indexes run from 0 to 3.
    // Index 4 and -1 are dropped, and index 1, which has no entry, stays 0.0.
    const QList<double> rates = IsoxmlGeneratorProbe::ratesByZoneIndex({{2, 0.5}, {0, 0.25}, {-1, 9.0}, {4, 9.0}});
    EXPECT_EQ(rates, QList<double>({0.25, 0.0, 0.5, 0.0}));
}

TEST(IsoxmlGenerator, ValuePresentationPerUnitAndSystem)
{
    struct Case {
        tops::common::PrescriptionUnit unit;
        application::MeasurementSystem system;
        int ddi;
        double scale;
        const char* unitText;
    };
    using U = tops::common::PrescriptionUnit;
    using M = application::MeasurementSystem;
    // The measurement system changes only the scale and the unit text; the ddi stays the same. For
    // volume, 0.0001 L/ha times 0.106906636 gives 0.0000106906636 gal/ac; for pieces, 10 seeds/ha
    // times 0.404686 gives 4.04686 seeds/ac.
    const Case cases[] = {
        {U::VOLUME, M::METRIC, 1, 0.0001, "L/ha"},       {U::WEIGHT, M::METRIC, 6, 0.01, "kg/ha"},
        {U::PIECES, M::METRIC, 11, 10.0, "seeds/ha"},     {U::VOLUME, M::IMPERIAL, 1, 0.0000106906636, "gal/ac"},
        {U::WEIGHT, M::IMPERIAL, 6, 0.00892179, "lb/ac"}, {U::PIECES, M::IMPERIAL, 11, 4.04686, "seeds/ac"},
    };
    for (const Case& c : cases) {
        tops_test::MeasurementSystemScope scope(c.system);
        const ProcessDataSpec spec = IsoxmlGeneratorProbe::processDataSpec(c.unit);
        EXPECT_EQ(spec.ddi, c.ddi);
        // The tolerance is relative, since the scales run from about 1e-5 to 10 and no fixed one
        // would suit them all.
        EXPECT_NEAR(spec.scale, c.scale, c.scale * 1e-6);
        EXPECT_EQ(spec.unitDesignator, c.unitText);
    }
}

// Inputs that leave no grid to write fail with a message instead of writing nonsense.
TEST(IsoxmlGenerator, RefusesInputsWithoutAGrid)
{
    GDALAllRegister();
    tops_test::ExportField field;
    auto noBoundary = field.layer();
    noBoundary.boundaries.clear();
    auto hugeRate = field.layer();
    // Only the second rate is too large; the first stays valid, so one bad rate is enough to
    // refuse the whole export.
    hugeRate.rates[1].rate = 1.0; // 1 m3/m2: 1e11 steps, beyond 32 bits

    struct Case {
        const char* what;
        std::unique_ptr<TOpsExportData> data;
    };
    // NaN has its own case because every ordered comparison with it is false, so a check such as
    // size <= 0 alone would let it through.
    Case cases[] = {
        {"no boundary", withNames(field, ISOXML, {}, {}, {}, {}, noBoundary)},
        {"cell size 0", withNames(field, ISOXML, {}, {}, {}, {}, {}, 0.0)},
        {"cell size NaN", withNames(field, ISOXML, {}, {}, {}, {}, {}, std::nan(""))},
        {"negative cell size", withNames(field, ISOXML, {}, {}, {}, {}, {}, -1.0)},
        {"rate beyond 32 bits", withNames(field, ISOXML, {}, {}, {}, {}, hugeRate)},
    };
    for (Case& c : cases) {
        // The export takes ownership of the data, so each case can run only once.
        Export e(field, std::move(c.data));
        EXPECT_FALSE(e.ok) << c.what;
        EXPECT_EQ(e.messages.size(), 1) << c.what;
        EXPECT_FALSE(QFile::exists(e.zip)) << c.what;
    }
}

TEST(IsoxmlGenerator, UnwritableArchiveKeepsTheStagingFolder)
{
    tops_test::ExportField field;
    QTemporaryDir dir;
    auto data = field.data(ISOXML);
    IsoxmlGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    // A folder with something in it now occupies the path of the zip, so no file can be created
    // there, and a plain removal of an empty folder would not clear it either.
    ASSERT_TRUE(QDir().mkpath(isoxmlZipPath(tops_test::exportPathsOf(writer)) + "/occupied"));
    QStringList messages;
    EXPECT_FALSE(tops_test::runWriter(writer, &messages));
    EXPECT_TRUE(messages.isEmpty()) << "the archive's own logs say why; the task carries no message";
    // After a successful run the staging folder is gone; here its contents must survive, so that
    // the written task data is not lost with the failed archive.
    EXPECT_TRUE(QFile::exists(rootChildPath(tops_test::exportPathsOf(writer), "to-be-zipped") + "/TASKDATA.XML"));
    EXPECT_TRUE(QFile::exists(rootChildPath(tops_test::exportPathsOf(writer), "to-be-zipped") + "/GRD00001.bin"));
}
