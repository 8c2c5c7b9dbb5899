#include "kwproject/models/AnnotationItem.h"

#include "ProjectDataFolder.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/VisualGeometryFactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using application::GeometryType;
using application::ImageLayerType;
using geometry::VisualGeometryType;
using Record = corv::geometry::Geometry<>;

namespace {
// Stands in for an image layer: the annotation code reads only its kind.
class ImageLayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int imageLayerType READ imageLayerType CONSTANT)
public:
    explicit ImageLayer(ImageLayerType type) : kind(type) {}
    int imageLayerType() const { return static_cast<int>(kind); }

private:
    ImageLayerType kind;
};

Record pointRecord(double latitude = 46.84, double longitude = -91.99)
{
    Record record;
    record.kind = corv::geometry::POINT;
    record.point = {latitude, longitude};
    return record;
}

Record squareRecord()
{
    Record record;
    record.kind = corv::geometry::POLYGON;
    record.parts = {{{{55.0, 9.0}, {55.001, 9.0}, {55.001, 9.001}, {55.0, 9.001}, {55.0, 9.0}}, {}}};
    return record;
}

std::unique_ptr<AnnotationItem> annotation(Record record, QObject* layer = nullptr)
{
    auto* item = VisualGeometryFactory::createLayerItem(std::move(record), layer, VisualGeometryType::ANNOTATION);
    return std::unique_ptr<AnnotationItem>(qobject_cast<AnnotationItem*>(item));
}
} // namespace

TEST(AnnotationItemTest, StatisticsEligibilityFollowsLayerKindAndShape)
{
    ImageLayer dsm(ImageLayerType::DSM);
    ImageLayer ortho(ImageLayerType::ORTHOMOSAIC);
    QObject plain;
    Record line;
    line.kind = corv::geometry::LINE;
    line.parts = {{{{55.0, 9.0}, {55.001, 9.001}}, {}}};
    EXPECT_TRUE(annotation(pointRecord(), &dsm)->isEligibleForStatistics());
    EXPECT_TRUE(annotation(squareRecord(), &dsm)->isEligibleForStatistics());
    EXPECT_FALSE(annotation(line, &dsm)->isEligibleForStatistics());
    EXPECT_FALSE(annotation(pointRecord(), &ortho)->isEligibleForStatistics());
    const auto onPlain = annotation(pointRecord(), &plain);
    EXPECT_EQ(onPlain->imageLayer(), nullptr);
    EXPECT_FALSE(onPlain->isEligibleForStatistics());
    EXPECT_TRUE(isOrthomosaicLayer(&ortho));
    EXPECT_FALSE(isOrthomosaicLayer(&dsm));
    EXPECT_FALSE(isOrthomosaicLayer(&plain));
    EXPECT_FALSE(isOrthomosaicLayer(nullptr));

    auto editable = std::make_unique<EditableAnnotationItem>(annotation(pointRecord(), &dsm).get());
    EXPECT_TRUE(editable->isEligibleForStatistics());
    editable->setGeometryIsBeingEdited(true);
    EXPECT_FALSE(editable->isEligibleForStatistics());
}

TEST(AnnotationItemTest, LabelsAreOneLineAndCutAtSixtyCharacters)
{
    const auto shortenedLabel = [](const QString& name) {
        AnnotationItem item;
        item.setDisplayName(name);
        return item.labelText();
    };
    EXPECT_EQ(shortenedLabel("North\nfield\rgate"), "North field gate");
    const QString sixty(60, 'a');
    EXPECT_EQ(shortenedLabel(sixty), sixty);
    EXPECT_EQ(shortenedLabel(QString(61, 'a')), QString(59, 'a') + QChar(0x2026));
    // A surrogate pair across the cut stays whole.
    const QString emoji = QString(58, 'a') + QString::fromUtf8("\xF0\x9F\x8C\xBD") + "bb";
    EXPECT_EQ(shortenedLabel(emoji), QString(58, 'a') + QString::fromUtf8("\xF0\x9F\x8C\xBD") +
                                                         QChar(0x2026));
}

TEST(AnnotationItemTest, FeatureRoundTripCarriesDescriptionAndAttachments)
{
    Record record = pointRecord();
    helpers::geometry::setGeometryName(record, "Gate");
    helpers::geometry::setGeometryAttribute(record, "description", QString("Broken hinge"));
    helpers::geometry::setGeometryAttribute(record, "attachmentName", QStringList{"One", "Two", "Three"});
    helpers::geometry::setGeometryAttribute(record, "attachmentPath", QStringList{"a.png", "b.jpg"});
    const auto item = annotation(record);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->displayName(), "Gate");
    EXPECT_EQ(item->description(), "Broken hinge");
    ASSERT_EQ(item->numberOfAttachments(), 2); // the shorter list wins
    EXPECT_EQ(item->attachmentModel()->displayName(1), "Two");
    EXPECT_EQ(item->location(), QGeoCoordinate(46.84, -91.99));

    const Record feature = item->toFeature(true);
    QStringList names;
    QStringList paths;
    ASSERT_TRUE(helpers::geometry::geometryAttachments(feature, names, paths));
    EXPECT_EQ(names, (QStringList{"One", "Two"}));
    EXPECT_EQ(paths, (QStringList{"a.png", "b.jpg"}));
    QString description;
    ASSERT_TRUE(helpers::geometry::geometryTextAttribute(feature, "description", description));
    EXPECT_EQ(description, "Broken hinge");

    // A numeric description is no text: it is cleared.
    Record numeric = pointRecord();
    numeric.attributes["description"] = corv::geometry::AttributeValue(5.0);
    EXPECT_EQ(annotation(numeric)->description(), QString());
    // Without a geometry the feature is empty.
    AnnotationItem bare;
    EXPECT_TRUE(bare.toFeature(true).attributes.empty());
}

using AnnotationCopyTest = ProjectDataFolderTest;

TEST_F(AnnotationCopyTest, WorkingCopiesKeepOrChangeIdsAndNoticeChanges)
{
    QFile photo(data + "ann_att_x.png");
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("png");
    photo.close();

    const auto stored = annotation(squareRecord());
    stored->setColor(QColor(Qt::red));
    stored->attachmentModel()->addAttachment("ann_att_x.png", "Photo");
    EditableAnnotationItem working(stored.get());
    EXPECT_EQ(working.id(), stored->id());
    EXPECT_FALSE(working.hasChanges(stored.get()));
    working.setColor(QColor::fromHsv(0, 255, 255));
    EXPECT_FALSE(working.hasChanges(stored.get()));
    working.setDescription("new");
    EXPECT_TRUE(working.hasChanges(stored.get()));
    working.setDescription(stored->description());
    working.geometry()->movePoint(0, QGeoCoordinate(55.0002, 9.0));
    EXPECT_TRUE(working.hasChanges(stored.get()));

    std::unique_ptr<EditableAnnotationItem> copy(EditableAnnotationItem::copyWithAttachmentFiles(stored.get(), nullptr));
    EXPECT_NE(copy->id(), stored->id());
    ASSERT_EQ(copy->numberOfAttachments(), 1);
    const QString copied = copy->attachmentModel()->attachments().first().filePath;
    EXPECT_NE(copied, "ann_att_x.png");
    EXPECT_EQ(copy->attachmentModel()->displayName(0), "Photo");
    EXPECT_TRUE(QFile::exists(data + copied));
}

TEST(AnnotationItemTest, EditGeometryIsRefusedAboveTheVertexLimit)
{
    Record big;
    big.kind = corv::geometry::POLYGON;
    std::vector<corv::coordinates::LatLng> ring;
    for (int i = 0; i < 1001; ++i) {
        const double angle = 2 * M_PI * i / 1001;
        ring.push_back({55.0 + 0.01 * std::sin(angle), 9.0 + 0.01 * std::cos(angle)});
    }
    ring.push_back(ring.front());
    big.parts = {{ring, {}}};
    EditableAnnotationItem polygon(annotation(big).get());
    EXPECT_FALSE(polygon.isEditGeometrySupported());
    EditableAnnotationItem point(nullptr, GeometryType::POINT, QGeoCoordinate(55, 9));
    EXPECT_TRUE(point.isEditGeometrySupported());
    EXPECT_FALSE(EditableAnnotationItem(static_cast<QObject*>(nullptr)).isEditGeometrySupported());
}

#include "AnnotationItemTest.moc"
