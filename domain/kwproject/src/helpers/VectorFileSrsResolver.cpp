#include "kwproject/helpers/VectorFileSrsResolver.h"

#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "geometryio/ShapeFileWrapper.h"
#include "utils/Archive.h"
#include "utils/Log.h"

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace kwproject {

namespace {
const char* const kPrefix = "VectorFileSrsResolver: ";

QString gdalPath(const QUrl& url)
{
    const std::string local = url.toLocalFile().toStdString();
    return QString::fromStdString(corv::utils::archivePrefix(local) + local);
}

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
} // namespace

VectorFileSrsResolver::VectorFileSrsResolver(const QUrl& fileUrl) : sourceUrl(fileUrl)
{
    GDALAllRegister();
    const QString localPath = fileUrl.toLocalFile();
    std::unique_ptr<GDALDataset, DatasetCloser> dataset(static_cast<GDALDataset*>(
        GDALOpenEx(gdalPath(fileUrl).toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr)));
    if (!dataset) {
        CORV_LOG(corv::log::Warning) << kPrefix << "failed to open " << localPath.toStdString();
        return;
    }
    OGRLayer* layer = dataset->GetLayer(0);
    if (!layer) {
        CORV_LOG(corv::log::Warning) << kPrefix << "failed to get layer from " << localPath.toStdString();
        return;
    }
    firstLayerName = QString::fromUtf8(layer->GetName());
    if (firstLayerName.isEmpty()) {
        firstLayerName = QStringLiteral("layer_0");
        CORV_LOG(corv::log::Warning) << kPrefix << "layer name is empty, using default name: "
                                     << firstLayerName.toStdString();
    }
    const OGRSpatialReference* srs = layer->GetSpatialRef();
    srsDeclared = srs && !srs->IsEmpty();
}

VectorFileSrsResolver::~VectorFileSrsResolver()
{
    if (!vrtUrl.isEmpty())
        VSIUnlink(vrtUrl.toLocalFile().toUtf8().constData());
}

QUrl VectorFileSrsResolver::urlWithWgs84()
{
    if (firstLayerName.isEmpty()) {
        CORV_LOG(corv::log::Warning) << kPrefix << "cannot assign WGS84, original layer name is unknown.";
        return {};
    }
    OGRSpatialReference wgs84;
    if (wgs84.importFromEPSG(4326) != OGRERR_NONE) {
        CORV_LOG(corv::log::Warning) << kPrefix << "failed to import EPSG:4326.";
        return {};
    }
    char* wkt = nullptr;
    wgs84.exportToWkt(&wkt);
    const QString wktText = QString::fromUtf8(wkt ? wkt : "");
    CPLFree(wkt);

    // The layer name and the path come from the user's file: unescaped, a name holding '<' or '"'
    // would break the XML or add elements that make GDAL open other files.
    const QString name = firstLayerName.toHtmlEscaped();
    const QString text =
        QStringLiteral("<OGRVRTDataSource>    <OGRVRTLayer name=\"%1\">        <SrcDataSource relativeToVRT=\"0\">%2"
                       "</SrcDataSource>        <SrcLayer>%3</SrcLayer>        <LayerSRS>%4</LayerSRS>    "
                       "</OGRVRTLayer></OGRVRTDataSource>")
            .arg(name, gdalPath(sourceUrl).toHtmlEscaped(), name, wktText.toHtmlEscaped());

    // A folder of its own below the temporary folder, the one the vector reader opens virtual files
    // from: trusting the whole temporary folder would let a VRT unpacked from a user's archive
    // there make the reader open any file of the machine.
    const QString folder = ApplicationPaths::tempSubfolder(QStringLiteral("vrt"));
    corv::geometryio::setTrustedVirtualFileFolder(QDir::cleanPath(folder).toStdString());
    const QString path = folder + QFileInfo(sourceUrl.toLocalFile()).completeBaseName() + QStringLiteral(".vrt");
    vrtUrl = QUrl::fromLocalFile(path);
    QDir().mkpath(folder);
    const QByteArray bytes = text.toUtf8();
    VSILFILE* file = VSIFOpenL(path.toUtf8().constData(), "wb");
    if (!file) {
        CORV_LOG(corv::log::Error) << kPrefix << "failed to create temp VRT file at: " << path.toStdString();
        return {};
    }
    VSIFWriteL(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file);
    VSIFCloseL(file);
    return vrtUrl;
}

void resolveSrs(const std::shared_ptr<VectorFileSrsResolver>& resolver, const QUrl& fileUrl,
                const std::function<void(const QUrl&)>& onRead, const std::function<void()>& onCancel)
{
    if (resolver->hasSrs()) {
        onRead(fileUrl);
        return;
    }
    // Without a coordinate system the file is read as WGS 84 only when the user agrees.
    NotificationData question = NotificationService::composeNotification(
        notification::Type::QUESTION, notification::Code::CONFIRM_WGS84_VECTOR_DATA_SRS, 0);
    question.optionCallbacks[notification::OK] = [resolver, onRead]() { onRead(resolver->urlWithWgs84()); };
    if (onCancel)
        question.optionCallbacks[notification::CANCEL] = onCancel;
    NotificationService::publish(question);
}

} // namespace kwproject
