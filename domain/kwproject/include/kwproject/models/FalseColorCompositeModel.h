#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/enums/ApplicationEnums.h"
#include "image/Image.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <vector>

class ImageLayer;
namespace corv::geoimage {
class GeolocatedImage;
}

// The false-colour composites an orthomosaic's image can show, with the value ranges that stretch
// multispectral bands to 8 bits. Rows appear once an analysed (low-resolution) image is given.
class FalseColorCompositeModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { TypeRole = Qt::UserRole + 1, NameRole, DescriptionRole, ApplicationsRole, TraitsRole, BandsRole,
                 DisplayedBandsRole };

    // The model of an orthomosaic layer: analyses the layer's GeoTIFF at `path` once it has
    // overviews (in the background when they are already there), again whenever the layer's
    // creation type changes, and asks the open project to redraw the left map when done.
    FalseColorCompositeModel(QPointer<ImageLayer> layer, const QString& path, QObject* parent);
    // Sends the usage event and waits for a running analysis.
    ~FalseColorCompositeModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int index) const;
    Q_INVOKABLE int getIndex(int type) const;
    Q_INVOKABLE void updateTypesUsed(application::FalseColorCompositeType type);
    // The usage event with every composite picked so far; nothing when none was picked.
    Q_INVOKABLE void sendEvent() const;

    corv::falseColorComposite::FalseColorCompositeData falseColorCompositeData(int type) const;
    QString compositeName(int type) const;
    QStringList displayedBandNames(int type) const;

signals:
    void compositeDataReady();

private:
    friend struct FalseColorCompositeModelTestAccess;

    // A model without layer, fed by `analyse` alone.
    explicit FalseColorCompositeModel(QObject* parent = nullptr);
    // Replaces rows, analysed image and value ranges from the image; satellite adds the satellite
    // composites of multispectral layers.
    void analyse(std::shared_ptr<const corv::image::ImageBase> image, bool isMsp, bool satellite);
    // Waits for the background analysis, if one runs.
    void waitForAnalysis();
    // The 2nd to 98th percentile of a band's non-zero, non-NaN values over 2048 bins.
    static corv::falseColorComposite::BandValueRange bandValueRange(const std::vector<float>& values);
    QString bandName(std::size_t band) const;
    QVariant nameOf(int type) const;
    // Reads the GeoTIFF at no more than one megapixel; null when nothing could be read.
    static std::shared_ptr<corv::geoimage::GeolocatedImage> readAnalysed(const QString& path);
    // Rows, ranges and ready flag from a read image, in the model's thread.
    void finishAnalysis(std::shared_ptr<corv::geoimage::GeolocatedImage> read);
    void startBackgroundAnalysis();

    QPointer<ImageLayer> layer;
    QString path;
    QString layerName;
    bool layerIsMsp = false;
    std::vector<int> rows;
    std::vector<corv::falseColorComposite::BandValueRange> ranges;
    std::shared_ptr<corv::geoimage::GeolocatedImage> geolocated;
    std::shared_ptr<const corv::image::ImageBase> image;
    std::atomic<bool> ready{false};
    QStringList picked;
    QFuture<void> task;
};
