/*
 * Exercises how Layer is written to JSON, read back, copied and observed through objectChanged.
 * The layer type steers much of this: it decides whether the group of image and colour map keys is
 * written and read at all. Several tests therefore compare an absent key with a skipped group,
 * since the two lead to different defaults. The nested satellite, basemap and targeted operations
 * records take part in JSON and copying, but they do not raise the layer's own signal.
 */
#include "common/storage/Layer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using data::storage::Layer;
using data::storage::StorageObject;

namespace {
// Keys that are written and read as one group, depending on the layer type.
const char* kImageBlock[] = {"imageType",        "colorCompositeType", "colorMap",
                             "colorMapEqualizationMode", "colorMapOutOfBoundsMode", "colorMapMinValue",
                             "colorMapMaxValue"};
}

// The colour map set here is dropped on writing, because type 1 has no image block. Reading then
// yields the "not applicable" defaults, which are not uniform: the colour map gives -2, the
// composite type 0, the other modes -1 and both range ends NaN.
TEST(Layer, ZonationLayerHasNoImageBlockAndReadsBackDefaults)
{
    Layer l;
    l.setLayerType(1);
    l.setColorMap(2);
    const QJsonObject json = l.toJson();
    for (const char* k : kImageBlock)
        EXPECT_FALSE(json.contains(k)) << k;
    auto r = Layer::fromJson(json);
    EXPECT_EQ(r->layerType(), 1);
    EXPECT_EQ(r->imageType(), -1);
    EXPECT_EQ(r->colorMap(), -2);
    EXPECT_EQ(r->colorCompositeType(), 0);
    EXPECT_EQ(r->colorMapEqualizationMode(), -1);
    EXPECT_EQ(r->colorMapOutOfBoundsMode(), -1);
    EXPECT_TRUE(std::isnan(r->colorMapRange().first));
    EXPECT_TRUE(std::isnan(r->colorMapRange().second));
}

// A missing layer type reads as 0, so the image block is processed even though its keys are
// absent. That is why the colour map becomes 0 here and not the -2 of a layer whose block is
// skipped.
TEST(Layer, ObjectWithoutLayerTypeReadsAsImageLayer)
{
    auto r = Layer::fromJson(QJsonObject{{"displayName", "x"}});
    EXPECT_EQ(r->layerType(), 0);
    EXPECT_EQ(r->colorMap(), 0);
    EXPECT_EQ(r->creationType(), 0);
}

TEST(Layer, ImageLayerRoundTrip)
{
    Layer l;
    l.setUuid(QUuid::createUuid());
    l.setLayerType(0);
    l.setImageType(1);
    l.setColorMap(2);
    l.setColorCompositeType(104);
    l.setColorMapEqualizationMode(1);
    l.setColorMapOutOfBoundsMode(0);
    l.setColorMapRange(-0.25, 0.75);
    l.setImageIndexName("NDVI");
    l.setImageIndexFormula("(N-R)/(N+R)");
    l.setDisplayName("Index");
    l.setFileName("a.tif");
    l.setAnnotationFileName("a.geojson");
    l.setSourceLayerUuid(QUuid::createUuid());
    l.setCreationType(2);
    l.setAnnotationDisplayState(1);
    l.setProcessingOptions(QJsonObject{{"quality", "high"}});
    l.satelliteOptions().setSatelliteProviderType(1);
    l.satelliteOptions().setSatellitePlusInstrumentName("S2 MSI");
    l.basemapOptions().setBasemapSource("street");
    l.basemapOptions().setShowBasemapLayerBorder(false);
    l.targetedOperationsSettings().setZonesGridFileName("zones.shp");

    const QJsonObject json = l.toJson();
    // Range ends are stored as text with six decimals, so finer digits would not survive a round
    // trip; -0.25 fits exactly.
    EXPECT_EQ(json.value("colorMapMinValue").toString(), QStringLiteral("-0.250000"));
    auto r = Layer::fromJson(json);
    // Comparing the rewritten JSON covers each written key at once; the checks after it look at
    // values inside the nested records.
    EXPECT_EQ(r->toJson(), json);
    EXPECT_EQ(r->satelliteOptions().satelliteProviderType(), 1);
    EXPECT_FALSE(r->basemapOptions().showBasemapLayerBorder());
    EXPECT_EQ(r->targetedOperationsSettings().zonesGridFileName(), QStringLiteral("zones.shp"));
}

// One empty bound discards the other as well, so "" with "5.000000" gives NaN for both. Text that
// is present but not a number counts as given and reads as 0, so "low" with "5.000000" gives the
// range 0 to 5.
TEST(Layer, ColorMapBoundsNeedBothTexts)
{
    QJsonObject json{{"layerType", 0}, {"colorMapMinValue", ""}, {"colorMapMaxValue", "5.000000"}};
    auto r = Layer::fromJson(json);
    EXPECT_TRUE(std::isnan(r->colorMapRange().first));
    EXPECT_TRUE(std::isnan(r->colorMapRange().second));
    json.insert("colorMapMinValue", "low");
    r = Layer::fromJson(json);
    EXPECT_DOUBLE_EQ(r->colorMapRange().first, 0.0);
    EXPECT_DOUBLE_EQ(r->colorMapRange().second, 5.0);
    Layer nanLayer;
    nanLayer.setLayerType(12);
    EXPECT_EQ(nanLayer.toJson().value("colorMapMinValue").toString(), QString());
    // toString() gives an empty text for an absent key too, so this check is what shows that a NaN
    // bound is written as an empty value and not left out.
    EXPECT_TRUE(nanLayer.toJson().contains("colorMapMinValue"));
}

// The formula is only written together with an index name; set on its own, it is lost on saving.
TEST(Layer, IndexFormulaNeedsIndexName)
{
    Layer l;
    l.setLayerType(0);
    l.setImageIndexFormula("(N-R)/(N+R)");
    const QJsonObject json = l.toJson();
    EXPECT_FALSE(json.contains("imageIndexName"));
    EXPECT_FALSE(json.contains("imageIndexFormula"));
}

// A type outside the known set does not survive writing: 7 becomes -1. On reading, -1 skips the
// image block, so the imageType of 2 in the object is ignored and the default -1 remains.
TEST(Layer, UnknownLayerTypeIsWrittenInvalidAndSkipsImageBlockOnRead)
{
    Layer l;
    l.setLayerType(7);
    const QJsonObject json = l.toJson();
    EXPECT_EQ(json.value("layerType").toInt(), -1);
    EXPECT_FALSE(json.contains("imageType"));
    auto r = Layer::fromJson(QJsonObject{{"layerType", -1}, {"imageType", 2}});
    EXPECT_EQ(r->imageType(), -1);
}

TEST(Layer, SatelliteProviderNameIsExact)
{
    struct Case {
        QJsonValue name;
        int expected;
    };
    for (const Case& c : {Case{"MAXAR", 1}, Case{"maxar", 0}, Case{QJsonValue(), 0}, Case{"UNKNOWN_TYPE", 2}}) {
        QJsonObject options;
        // A null name stands for "key absent": nothing is inserted, so the reader meets an empty
        // options object.
        if (!c.name.isNull())
            options.insert("satelliteProviderType", c.name);
        auto r = Layer::fromJson(QJsonObject{{"satelliteOptions", options}});
        EXPECT_EQ(r->satelliteOptions().satelliteProviderType(), c.expected) << c.name.toString().toStdString();
    }
    EXPECT_EQ(data::storage::satelliteOptionsJson("a", "b", 1).value("satelliteProviderType").toString(),
              QStringLiteral("MAXAR"));
    // A number without a provider name is written as empty text. Names are matched with their
    // case, so "maxar" above falls back to 0 just like a missing key.
    EXPECT_EQ(data::storage::satelliteOptionsJson("a", "b", 9).value("satelliteProviderType").toString(), QString());
}

// Either key can hide the border, but showBasemapLayerBorder wins when both are present, as the
// second case shows. With neither key, or with a value that is not a boolean such as "no", the
// border stays visible.
TEST(Layer, BasemapBorderKeys)
{
    struct Case {
        QJsonObject options;
        bool expected;
    };
    const Case cases[] = {
        {QJsonObject{{"borderVisible", false}}, false},
        {QJsonObject{{"borderVisible", false}, {"showBasemapLayerBorder", true}}, true},
        {QJsonObject{}, true},
        {QJsonObject{{"showBasemapLayerBorder", "no"}}, true},
    };
    for (const Case& c : cases) {
        data::storage::BasemapOptions options;
        options.readJson(c.options);
        EXPECT_EQ(options.showBasemapLayerBorder(), c.expected);
    }
}

// Setters compare before they signal, except the range setter, which signals on each call. The
// count runs 1 after two equal names, 3 after two equal ranges, and 4 after two equal option
// objects.
TEST(Layer, SignalsOnChangeAndRangeAlways)
{
    Layer l;
    QSignalSpy spy(&l, &StorageObject::objectChanged);
    l.setDisplayName("a");
    l.setDisplayName("a");
    EXPECT_EQ(spy.count(), 1);
    l.setColorMapRange(1, 2);
    l.setColorMapRange(1, 2);
    EXPECT_EQ(spy.count(), 3);
    l.setProcessingOptions(QJsonObject{{"a", 1}});
    l.setProcessingOptions(QJsonObject{{"a", 1}});
    EXPECT_EQ(spy.count(), 4);
    // Calls on the nested records leave the count at 4, so a listener on the layer alone does not
    // learn of them.
    l.targetedOperationsSettings().setZonesOpacity(0.1);
    l.satelliteOptions().setSatelliteProviderType(0);
    EXPECT_EQ(spy.count(), 4);
}

TEST(Layer, CopyFromCopiesNestedRecords)
{
    Layer a;
    a.setLayerType(12);
    a.satelliteOptions().setSatelliteProcessingInfo("L2A");
    a.basemapOptions().setBasemapSource("s");
    a.targetedOperationsSettings().setPrescriptionRates({{1, 2.5}});
    Layer b;
    QSignalSpy spy(&b, &StorageObject::objectChanged);
    b.copyFrom(a);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(b.toJson(), a.toJson());
    // Copying takes over the values inside the nested records, not the records themselves; b's
    // record must keep b as its parent, or its lifetime would hang on the other layer.
    EXPECT_EQ(b.satelliteOptions().parent(), &b);
}
