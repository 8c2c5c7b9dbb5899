// The plant-counting crop step's vocabulary and its lists: sizes, framing, the cascade and the
// translation contexts of every level.
#include "tellan/controllers/DuzuzUvoCropTables.h"

#include "localization/Language.h"
#include "plant_counting/DuzuzUvoCropTables.h"
#include "testing/QmlTestSupport.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using tellan::controllers::DuzuzUvoCropTables;
namespace tables = plant_counting::crop_tables;

namespace {

// Marks every text with the context it was translated in.
class ContextTranslator : public QTranslator {
public:
    // Answers with a non-null text for whatever is asked, so Qt's search through the installed
    // translators ends here and no key falls through untranslated. "Corn" looked up in
    // duzuzUvoStrings becomes "[duzuzUvoStrings]Corn".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    // A QTranslator without a loaded file reports itself as empty, and Qt asks this when a
    // translator is installed. This one makes its answers itself, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(CropTables, SizesOfTheVocabulary)
{
    EXPECT_EQ(tables::cropTypes(),
              QStringList({"Nut & fruit orchards", "Row crop", "Small grains", "Vineyards & plantations"}));
    int crops = 0, lists = 0, entries = 0;
    QSet<QString> distinct;
    // Crops per type in the table's own order, read by the running index below, so a reordered or
    // longer table needs this list changed with it. The table has one entry more than cropTypes()
    // names: "Other", which has no crops but does have stages.
    const int perType[] = {8, 11, 5, 4, 0};
    int t = 0;
    for (const auto& type : tables::table()) {
        EXPECT_EQ(int(type.crops.size()), perType[t++]) << type.name;
        crops += int(type.crops.size());
        // Every crop has its stages, and the list ends with the crop type's own "Other".
        ASSERT_EQ(type.growthStages.size(), type.crops.size() + 1) << type.name;
        // The last list serves a crop the user names in own words, which is why each type has one
        // stage list more than it has crops. With 28 crops and 5 types that makes the 33 lists
        // counted below.
        EXPECT_STREQ(type.growthStages.back().name, "Other");
        for (const auto& crop : type.growthStages) {
            ++lists;
            entries += int(crop.stages.size());
            for (const char* stage : crop.stages)
                distinct.insert(QString::fromUtf8(stage));
        }
    }
    EXPECT_EQ(crops, 28);
    EXPECT_EQ(lists, 33);
    EXPECT_EQ(entries, 227);
    // Many stages are shared between crops, so 227 entries come down to 175 different keys. That
    // number returns in the catalogue test, where the keys of all levels are gathered.
    EXPECT_EQ(distinct.size(), 175);
    // Keys differing only in case or spacing are distinct keys.
    EXPECT_TRUE(distinct.contains("Mid-Vegetative (V4-V6)") && distinct.contains("Mid vegetative"));
    EXPECT_TRUE(distinct.contains("Fruit sizing") && distinct.contains("Fruit Sizing (filling)"));
}

TEST(CropTables, LookupsByTypeAndCrop)
{
    struct Case {
        QString type, crop;
        int stages; // -1: no list
    };
    // A crop is found only under its own type: "Rice" has 7 stages under "Small grains" and no
    // list under "Row crop". The fixed rows "Don't know" and "__select__" are no types of the
    // table, so even "Other" below them finds nothing.
    const Case cases[] = {
        {"Row crop", "Corn", 8},     {"Other", "Other", 8},         {"Other", "Corn", -1},
        {"Row crop", "Rice", -1},    {"Small grains", "Rice", 7},   {"Vineyards & plantations", "Other", 7},
        {"Don't know", "Corn", -1},  {"__select__", "Other", -1},  {"Nut & fruit orchards", "Almonds", 8},
    };
    for (const Case& c : cases) {
        const auto stages = tables::growthStagesOf(c.type, c.crop);
        // -1 keeps "no list" apart from an empty list, which would give 0.
        EXPECT_EQ(stages ? int(stages->size()) : -1, c.stages) << c.type.toStdString() << " / " << c.crop.toStdString();
    }
    EXPECT_EQ(tables::growthStagesOf("Row crop", "Corn")->first(), "Emergence (VE)");
    EXPECT_EQ(tables::cropsOf("Row crop").size(), 11);
    EXPECT_TRUE(tables::cropsOf("Other").isEmpty());
    EXPECT_TRUE(tables::cropsOf("Don't know").isEmpty());
}

// A list that exists is framed by "__select__" in front and "Other" and "Don't know" at the end,
// so it has three rows more than the vocabulary: 11 row crops give 14, and the type "Other"
// without crops still gives 3. A type or crop with no list gives no rows at all, not an empty
// frame.
TEST(CropTables, ListsAreFramedByTheFixedRows)
{
    tillora::testing::guiApplication();
    DuzuzUvoCropTables built;
    built.build();
    const auto english = [](const DuzuzUvoCropTables::Options& options) {
        QStringList result;
        for (const auto& option : options)
            result << option.english;
        return result;
    };
    EXPECT_EQ(english(built.cropTypes), QStringList({"__select__", "Nut & fruit orchards", "Row crop", "Small grains",
                                                     "Vineyards & plantations", "Other", "Don't know"}));
    struct Case {
        QString type, crop; // an empty crop: the crop list of the type
        int rows;
    };
    const Case cases[] = {
        {"Row crop", {}, 14},        {"Other", {}, 3},           {"Don't know", {}, 0},     {"__select__", {}, 0},
        {"Small grains", {}, 8},     {"Row crop", "Corn", 11},   {"Other", "Other", 11},    {"Other", "Corn", 0},
        {"Row crop", "Rice", 0},     {"Row crop", "Other", 11},  {"Vineyards & plantations", "Other", 10},
        {"Nut & fruit orchards", "Apples", 10},                  {"Row crop", "Don't know", 0},
    };
    for (const Case& c : cases) {
        const auto list = c.crop.isEmpty() ? built.cropsFor(c.type) : built.growthStagesFor(c.type, c.crop);
        EXPECT_EQ(list.size(), c.rows) << c.type.toStdString() << " / " << c.crop.toStdString();
        // first() needs a list with entries, so the cases expected to have no rows end here. The
        // shortest framed list has three rows, enough for the last two to be read below.
        if (list.isEmpty())
            continue;
        EXPECT_EQ(list.first().english, "__select__");
        EXPECT_EQ(english(list).mid(list.size() - 2), QStringList({"Other", "Don't know"}));
    }
    const QStringList corn = english(built.growthStagesFor("Row crop", "Corn"));
    EXPECT_EQ(corn.mid(1, 8), QStringList({"Emergence (VE)", "Early vegetative (V1-V3)", "Mid-Vegetative (V4-V6)",
                                           "Late vegetative / canopy closure (V7 to pre-VT)",
                                           "Tasseling & Silking (VT-R1)", "Grain fill (R2-R5)",
                                           "Maturity / senescence (R6)", "Harvest ready"}));
    EXPECT_EQ(english(built.growthStagesFor("Other", "Other")).mid(1, 8),
              QStringList({"Emergence", "Early vegetative", "Mid vegetative", "Pre-flowering", "Flowering",
                           "Fruit / boll / tuber set", "Bulking / fill", "Senescence / pre-harvest"}));
    // Without a catalogue every text is its key, and the placeholder reads "Select...".
    for (const auto& option : built.growthStagesFor("Row crop", "Corn"))
        EXPECT_EQ(option.translated, option.english == "__select__" ? QString("Select...") : option.english);
    // A second build starts from empty tables.
    built.build();
    // 4 types and the 3 fixed rows; crop lists for the 4 types and "Other"; and for "Row crop" the
    // stage lists of its 11 crops and of "Other". Had the second build added to the first, the
    // type list would have grown.
    EXPECT_EQ(built.cropTypes.size(), 7);
    EXPECT_EQ(built.cropsByCropType.size(), 5);
    EXPECT_EQ(built.growthStagesByCrop.value("Row crop").size(), 12);
}

namespace {

// Counts the look-ups of one build.
class CountingTranslator : public ContextTranslator {
public:
    // Counts by context and then answers as the base class does. The method is const in Qt's
    // interface, so the counter has to be mutable.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        ++calls[QString::fromLatin1(context)];
        return ContextTranslator::translate(context, source, disambiguation, n);
    }
    mutable QHash<QString, int> calls;
};

} // namespace

TEST(CropTables, EachLevelTranslatesOtherInItsOwnContextAndEachTextOnce)
{
    tillora::testing::guiApplication();
    CountingTranslator translator;
    // The translator is installed only while the tables are built. They keep the texts found then,
    // so the lists read afterwards still carry the marks although it has been removed, and reading
    // them adds nothing to the counts.
    QCoreApplication::installTranslator(&translator);
    DuzuzUvoCropTables built;
    built.build();
    QCoreApplication::removeTranslator(&translator);
    // 4 types, 28 crops, 175 stages, "Select..." and "Don't know" make 209. A shared stage is
    // looked up once and reused; a look-up per entry would count the 227 stage entries instead.
    // "Other" comes on top, once in each of its three contexts, which makes 212.
    EXPECT_EQ(translator.calls.value("duzuzUvoStrings"), 209);
    int total = translator.calls.value("duzuzUvoStrings");
    for (const char* context : {"duzuzUvoCropTypeStrings", "duzuzUvoCropNameStrings", "duzuzUvoGrowthStageStrings"}) {
        EXPECT_EQ(translator.calls.value(context), 1) << context;
        total += translator.calls.value(context);
    }
    EXPECT_EQ(total, 212);

    const auto translatedOf = [](const DuzuzUvoCropTables::Options& options, const QString& key) {
        for (const auto& option : options)
            if (option.english == key)
                return option.translated;
        // A missing key gives a null text, which matches none of the marked texts, so it fails the
        // comparison rather than passing unnoticed.
        return QString();
    };
    const auto crops = built.cropsFor("Row crop");
    const auto stages = built.growthStagesFor("Row crop", "Corn");
    EXPECT_EQ(translatedOf(built.cropTypes, "Other"), "[duzuzUvoCropTypeStrings]Other");
    EXPECT_EQ(translatedOf(crops, "Other"), "[duzuzUvoCropNameStrings]Other");
    EXPECT_EQ(translatedOf(stages, "Other"), "[duzuzUvoGrowthStageStrings]Other");
    const DuzuzUvoCropTables::Options* lists[] = {&built.cropTypes, &crops, &stages};
    for (const DuzuzUvoCropTables::Options* list : lists) {
        EXPECT_EQ(translatedOf(*list, "__select__"), "[duzuzUvoStrings]Select...");
        EXPECT_EQ(translatedOf(*list, "Don't know"), "[duzuzUvoStrings]Don't know");
    }
    EXPECT_EQ(translatedOf(built.cropTypes, "Row crop"), "[duzuzUvoStrings]Row crop");
    EXPECT_EQ(translatedOf(crops, "Corn"), "[duzuzUvoStrings]Corn");
    EXPECT_EQ(translatedOf(stages, "Emergence (VE)"), "[duzuzUvoStrings]Emergence (VE)");
}

// Each of the program's catalogues holds every text of the tables, the fixed rows' included, in
// the context the tables translate it in.
TEST(CropTables, EveryCatalogueTranslatesEveryText)
{
    tillora::testing::guiApplication();
    QList<QPair<QString, QString>> texts{{"duzuzUvoStrings", "Select..."},
                                         {"duzuzUvoStrings", "Don't know"},
                                         {"duzuzUvoCropTypeStrings", "Other"},
                                         {"duzuzUvoCropNameStrings", "Other"},
                                         {"duzuzUvoGrowthStageStrings", "Other"}};
    // A set, since stages are shared between crops. The type name "Other" is left out because it
    // is translated in the level contexts already listed above. The 207 keys and those 5 fixed
    // texts give 212, the same number as the look-ups of one build.
    QSet<QString> keys;
    for (const auto& type : tables::table()) {
        if (QString::fromUtf8(type.name) != "Other")
            keys.insert(QString::fromUtf8(type.name));
        for (const char* crop : type.crops)
            keys.insert(QString::fromUtf8(crop));
        for (const auto& crop : type.growthStages)
            for (const char* stage : crop.stages)
                keys.insert(QString::fromUtf8(stage));
    }
    for (const QString& key : keys)
        texts.append({"duzuzUvoStrings", key});
    ASSERT_EQ(texts.size(), 212);

    int catalogues = 0;
    for (const localization::Language language : localization::offeredLanguages()) {
        const QString code = localization::languageCode(language);
        // Each catalogue is asked directly and never installed, so a gap shows as an empty text
        // instead of being filled by another translator or by the key.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(localization::translationFileName(language), QStringLiteral(":/"))) << code.toStdString();
        ++catalogues;
        for (const auto& [context, source] : texts)
            EXPECT_FALSE(catalogue.translate(context.toLatin1(), source.toUtf8()).isEmpty())
                << code.toStdString() << ": " << context.toStdString() << " / " << source.toStdString();
    }
    // Guards the loop itself: with fewer languages offered it would check less and still pass.
    EXPECT_EQ(catalogues, 15);

    // In German the fixed rows read as German does.
    QTranslator german;
    ASSERT_TRUE(german.load(localization::translationFileName(localization::Language::DE_DE), QStringLiteral(":/")));
    QCoreApplication::installTranslator(&german);
    DuzuzUvoCropTables built;
    built.build();
    QCoreApplication::removeTranslator(&german);
    // Counts from the end, 1 being the last row, because the three lists differ in length while
    // their last two rows are always the fixed ones.
    const auto last = [](const DuzuzUvoCropTables::Options& options, int fromEnd) {
        return options.value(options.size() - fromEnd).translated;
    };
    for (const auto& list : {built.cropTypes, built.cropsFor("Row crop"), built.growthStagesFor("Row crop", "Corn")}) {
        EXPECT_EQ(list.value(0).translated, QString::fromUtf8("Auswählen…"));
        EXPECT_EQ(last(list, 2), "Andere");
        EXPECT_EQ(last(list, 1), QString::fromUtf8("Weiß nicht"));
    }
}
