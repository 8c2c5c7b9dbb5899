// The baked shaders under ":/shaders/" checked with Qt's own shader tool: every variant is there
// and the uniform members sit at the offsets the materials and ShaderEffect items write.

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "testing/Command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The reflection of a shader pack as `qsb -d` prints it.
QJsonObject reflection(const QString& resource, std::string* dump)
{
    // qsb is a separate process and cannot open Qt resource paths, so the pack is copied to a real
    // file. The directory is removed on return, when the output has already been captured.
    QTemporaryDir dir;
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString path = dir.filePath("shader.qsb");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(in.readAll());
    // Closing writes out what is still buffered; without it qsb could read a truncated pack.
    out.close();
    const auto text = tillora::testing::runCommandChecked("/usr/lib/qt6/bin/qsb -d '" + path.toStdString() + "'");
    if (!text)
        return {};
    *dump = *text;
    // The JSON stands in the middle of the dump, behind this label. Every failure in this function
    // gives an empty object, which callers check for before they use the result.
    const auto start = text->find("Reflection info: ");
    if (start == std::string::npos)
        return {};
    // The dump continues after the JSON, and the parser rejects trailing text, so the object is
    // cut out by matching braces. For {"a":{"b":1}} the depth runs 1, 2, 1, 0 and the loop stops
    // at the last brace.
    std::size_t begin = text->find('{', start);
    int depth = 0;
    std::size_t end = begin;
    for (; end < text->size(); ++end) {
        if ((*text)[end] == '{')
            ++depth;
        else if ((*text)[end] == '}' && --depth == 0)
            break;
    }
    // `end` stands on the closing brace, hence the + 1 to include it. Text that does not parse
    // becomes an empty object, like the other failures.
    return QJsonDocument::fromJson(QByteArray::fromStdString(text->substr(begin, end - begin + 1))).object();
}

using Offsets = std::vector<std::pair<const char*, int>>;

// Byte offsets by shader name, built once on the first call and shared by reference afterwards.
// The effects list their whole block, as they begin with Qt's own members and not with the common
// header.
const std::map<std::string, Offsets>& expectedOffsets()
{
    // The matrix takes bytes 0 to 63, the origin's two floats 64 to 71 and the zoom factor 72 to
    // 75, so a following float can start at 76.
    static const Offsets header = {{"matrix", 0}, {"originCoordinate", 64}, {"zoomFactor", 72}};
    // Appends a shader's own members to a copy of the header. `header` needs no capture because it
    // is static.
    const auto with = [](Offsets more) {
        Offsets all = header;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Gaps come from std140 alignment: a four-component vector starts at a multiple of 16. In
    // PolygonFillingShader the header ends at 76 but the colour sits at 80; in indexFragmentShader
    // the last float ends at 88 and the colour follows at 96. Code that writes the block by hand
    // has to leave the same gaps.
    static const std::map<std::string, Offsets> table = {
        {"PolygonBorderLineShader", with({{"lineWidth", 76}, {"color", 80}, {"highlightColor", 96}, {"viewportSize", 112},
                                           {"antialiasRadius", 120}, {"highlightWidth", 124}, {"gapSize", 128},
                                           {"dashSize", 132}, {"highlightEnabled", 136}, {"showInnerHighlight", 140}})},
        {"PolygonFillingShader", with({{"color", 80}})},
        {"PolygonTextureShader", with({{"color", 80}, {"iTextureSize", 96}})},
        {"PointShader", with({{"antialiasRadius", 76}, {"color", 80}, {"highlightColor", 96}, {"highlightEnabled", 112},
                               {"highlightWidth", 116}, {"radius", 120}})},
        {"DashedLineShader", with({{"width", 76}, {"color", 80}, {"dashSize", 96}, {"gapSize", 100}, {"margin", 104}})},
        {"Grid", {{"qt_Matrix", 0}, {"qt_Opacity", 64}, {"u_numberOfRenderCells", 72}, {"u_pixelsPerRenderCell", 80},
                  {"u_numberOfGridCells", 88}, {"u_gridCellsValid", 96}, {"u_color", 112}, {"u_lineThicknessInPixels", 128},
                  {"u_lineSmoothingInPixels", 132}, {"u_gridCellGlowOpacity", 136}, {"u_gridCellGlowWidthInPixels", 140},
                  {"u_predictionsBrushSize", 144}, {"u_hoveredGridCell", 152}, {"u_opacityHandlingEnabled", 160}}},
        {"ColoredGridImage", {{"qt_Matrix", 0}, {"qt_Opacity", 64}, {"u_numberOfRenderCells", 72},
                              {"u_pixelsPerRenderCell", 80}, {"u_numberOfGridCells", 88}, {"u_grayscaleGridImageValid", 96},
                              {"u_colorMapValid", 100}, {"u_numberOfColors", 104}, {"u_transparentColorIndex", 108},
                              {"u_lineSmoothingInPixels", 112}, {"u_opacity", 116}}},
        {"GridLabel", {{"qt_Matrix", 0}, {"qt_Opacity", 64}, {"u_pixelsPerGridCell", 72}, {"u_color", 80},
                       {"u_radiusAsRatioOfGridCellWidth", 96}, {"u_lineThicknessInPixels", 100},
                       {"u_lineSmoothingInPixels", 104}}},
        {"PlantCountingCircleLabel", {{"qt_Matrix", 0}, {"qt_Opacity", 64}, {"u_radiusInPixels", 68}, {"u_color", 80},
                                      {"u_edgeSmoothingInPixels", 96}}},
        {"indexFragmentShader", {{"qt_Matrix", 0}, {"qt_Opacity", 64}, {"colorMode", 68}, {"colorMapMinValue", 72},
                                 {"colorMapMaxValue", 76}, {"colorMapImageMinValue", 80}, {"colorMapImageMaxValue", 84},
                                 {"colorMapOutOfBoundsColor", 96}, {"widthInMeters", 112}, {"heightInMeters", 116},
                                 {"altitudeScale", 120}}},
    };
    return table;
}

} // namespace

TEST(ShaderLayout, UniformOffsetsAndVariants)
{
    // The tool is not installed on every machine, so its absence skips the test instead of failing
    // it.
    if (!tillora::testing::hasCommand("/usr/lib/qt6/bin/qsb"))
        GTEST_SKIP() << "qsb is not available";
    struct File {
        std::string shader;
        const char* suffix;
    };
    std::vector<File> files;
    for (const auto& [name, offsets] : expectedOffsets()) {
        // rfind with position 0 is a "starts with" test. The five names it and the two comparisons
        // pick out are checked in both stages, the other five only as fragment shaders, which
        // makes 15 files.
        const bool effect = name.rfind("Polygon", 0) != 0 && name != "PointShader" && name != "DashedLineShader";
        if (!effect)
            files.push_back({name, ".vert"});
        files.push_back({name, ".frag"});
    }
    for (const auto& file : files) {
        SCOPED_TRACE(file.shader + file.suffix);
        std::string dump;
        const QJsonObject info = reflection(QString::fromStdString(":/shaders/" + file.shader + file.suffix), &dump);
        // Covers a missing resource, a failed qsb run and unreadable JSON alike, and ends the
        // whole test at the first such file.
        ASSERT_FALSE(info.isEmpty());
        // GLSL ES 3.00, GLSL 4.00, HLSL and MSL, and the batchable vertex variant.
        for (const char* variant : {"GLSL 300 es", "GLSL 400", "HLSL 50", "MSL 12"})
            EXPECT_NE(dump.find(variant), std::string::npos) << variant;
        // Batching concerns the vertex stage only, where the scene graph needs a variant that
        // takes the item's depth as an input.
        if (std::string(file.suffix) == ".vert") {
            EXPECT_NE(dump.find("Batchable"), std::string::npos);
        }
        // Members of all uniform blocks go into one map by name, so the order in which they are
        // reflected does not matter.
        std::map<std::string, int> actual;
        for (const auto& block : info.value("uniformBlocks").toArray())
            for (const auto& member : block.toObject().value("members").toArray())
                actual[member.toObject().value("name").toString().toStdString()] = member.toObject().value("offset").toInt();
        for (const auto& [name, offset] : expectedOffsets().at(file.shader)) {
            // A stage may leave out members it does not use; those it has sit where expected.
            if (const auto it = actual.find(name); it != actual.end()) {
                EXPECT_EQ(it->second, offset) << name;
            }
        }
        // The loop passes over names it does not find, so a stage with an empty block would get
        // through it unchecked. This asks for a minimum of reflected members.
        EXPECT_GE(actual.size(), 3u);
    }
}

TEST(ShaderLayout, CircleShadersShareOneVector)
{
    if (!tillora::testing::hasCommand("/usr/lib/qt6/bin/qsb"))
        GTEST_SKIP() << "qsb is not available";
    std::string dump;
    const QJsonObject vert = reflection(":/shaders/SGCircleVertexColor_core.vert", &dump);
    const QJsonObject frag = reflection(":/shaders/SGCircleVertexColor_core.frag", &dump);
    // Searches every block for the first member of that name. The -1 for a missing member can
    // never equal an expected offset, so the comparison fails by itself.
    const auto offsetOf = [](const QJsonObject& info, const char* name) {
        for (const auto& block : info.value("uniformBlocks").toArray())
            for (const auto& member : block.toObject().value("members").toArray())
                if (member.toObject().value("name").toString() == name)
                    return member.toObject().value("offset").toInt();
        return -1;
    };
    // The two stages name the member differently, but both must find it at byte 64, because one
    // buffer serves them both.
    EXPECT_EQ(offsetOf(vert, "opacityAndColor"), 64);
    EXPECT_EQ(offsetOf(frag, "borderColor4"), 64);
    QStringList inputs;
    // Each input becomes "name@location", so one list comparison covers missing, extra and moved
    // inputs. It is sorted because the order of reflection is not part of the check.
    for (const auto& input : vert.value("inputs").toArray())
        inputs << input.toObject().value("name").toString() + "@" + QString::number(input.toObject().value("location").toInt());
    inputs.sort();
    // _qt_order is the depth input of the batchable variant.
    EXPECT_EQ(inputs, (QStringList{"_qt_order@7", "aCenter@0", "aColor@2", "aCornerId@3", "aRadius@1"}));
}

namespace {

// The text of the object that starts at `open` (its "{"), up to its matching "}".
QString objectText(const QString& text, qsizetype open)
{
    // For "{ a { } } b" the depth goes 1, 2, 1, 0 and the text ends before " b". Nested objects
    // are therefore part of the result.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.mid(open, i - open + 1);
    }
    // Without a matching brace the rest of the text is returned, so the caller still has something
    // to search.
    return text.mid(open);
}

} // namespace

// Every ShaderEffect of the program's QML names a shader that is there and gives each member of
// its uniform block a property of the member's name: a member without one is a warning at every
// frame ("ShaderEffect has no property"), a missing shader draws nothing.
TEST(ShaderLayout, EveryShaderEffectNamesABakedShaderAndGivesItsUniforms)
{
    if (!tillora::testing::hasCommand("/usr/lib/qt6/bin/qsb"))
        GTEST_SKIP() << "qsb is not available";
    // "qrc" stays outside the capture: "qrc:/shaders/Grid.frag" yields ":/shaders/Grid.frag", the
    // form QFile opens. The raw string needs its "re" delimiter because the pattern itself
    // contains )" and would otherwise end there.
    const QRegularExpression reference(R"re(fragmentShader:\s*"qrc(:/shaders/[^"]+)")re");
    // Captures the name behind the type: "property real u_opacity: 1" gives u_opacity. The dot in
    // the type's class admits types qualified by a module alias.
    const QRegularExpression property(R"re(property\s+[\w.]+\s+(\w+))re");
    int effects = 0;
    for (const char* folder : {"application", "presentation", "qml", "domain"}) {
        // A folder that does not exist simply yields no files, so a wrong path is noticed only by
        // the count at the end.
        QDirIterator files(QString::fromUtf8(TILLORA_SOURCE_ROOT "/") + folder, {"*.qml"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            // A file may hold several effects; each reference is checked against its own object.
            for (auto match = reference.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                const QString resource = found.captured(1);
                SCOPED_TRACE(path.toStdString() + ": " + resource.toStdString());
                ++effects;
                ASSERT_TRUE(QFile::exists(resource));
                // The effect's own object: the nearest "ShaderEffect {" before the reference, or the
                // whole file when the file's root is the effect.
                const qsizetype start = text.lastIndexOf(QStringLiteral("ShaderEffect {"), found.capturedStart());
                // Searching for the brace from `start` finds the effect's own opening one.
                // Properties of objects nested in the effect are collected too.
                const QString effect = start >= 0 ? objectText(text, text.indexOf('{', start)) : text;
                QSet<QString> given;
                for (auto names = property.globalMatch(effect); names.hasNext();)
                    given.insert(names.next().captured(1));
                std::string dump;
                const QJsonObject info = reflection(resource, &dump);
                ASSERT_FALSE(info.isEmpty());
                for (const auto& block : info.value("uniformBlocks").toArray())
                    for (const auto& member : block.toObject().value("members").toArray()) {
                        const QString name = member.toObject().value("name").toString();
                        // ShaderEffect fills qt_Matrix and qt_Opacity itself, so the QML declares
                        // no properties for them.
                        if (!name.startsWith("qt_")) {
                            EXPECT_TRUE(given.contains(name)) << "no property " << name.toStdString();
                        }
                    }
            }
        }
    }
    // Without a lower bound the test would pass with nothing checked if the folders or the pattern
    // stopped matching.
    EXPECT_GE(effects, 5);
}

TEST(ShaderLayout, BorderLineVerticesCarryTheirSegmentEnds)
{
    if (!tillora::testing::hasCommand("/usr/lib/qt6/bin/qsb"))
        GTEST_SKIP() << "qsb is not available";
    std::string dump;
    const QJsonObject info = reflection(QStringLiteral(":/shaders/PolygonBorderLineShader.vert"), &dump);
    ASSERT_FALSE(info.isEmpty());
    std::map<std::string, int> outputs;
    for (const auto& output : info.value("outputs").toArray())
        outputs[output.toObject().value("name").toString().toStdString()] = output.toObject().value("location").toInt();
    // Counted before the map is indexed, since operator[] would quietly insert a missing name with
    // location 0. The start of the dump is printed to show what was reflected instead.
    ASSERT_EQ(outputs.count("vCumulativeLengthScreen"), 1u) << dump.substr(0, 2000);
    // The fragment stage receives these values by location and not by name, so a changed number
    // here needs the same change there.
    EXPECT_EQ(outputs["lineStartScreenPos"], 8);
    EXPECT_EQ(outputs["lineEndScreenPos"], 9);
}
