#include "kwproject/helpers/VectorFileSrsResolver.h"

#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "geometryio/ShapeFileWrapper.h"
#include "utils/Archive.h"
#include "utils/Log.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <cpl_vsi.h>

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>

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

VectorFileSrsResolver::~VectorFileSrsResolver() { removeVirtualFile(); }

void VectorFileSrsResolver::removeVirtualFile()
{
    if (!vrtUrl.isEmpty())
        VSIUnlink(vrtUrl.toLocalFile().toUtf8().constData());
    vrtUrl.clear();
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

    // Written with an XML writer, so that the layer name and the path, which come from the user's
    // file, are escaped and cannot add elements: a name with "&" or "<" made an unreadable virtual
    // file (the import failed for a file that was fine), and one with '"' could make GDAL open
    // other files. A character XML cannot hold at all is refused here, not written.
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("OGRVRTDataSource"));
    xml.writeStartElement(QStringLiteral("OGRVRTLayer"));
    xml.writeAttribute(QStringLiteral("name"), firstLayerName);
    xml.writeStartElement(QStringLiteral("SrcDataSource"));
    xml.writeAttribute(QStringLiteral("relativeToVRT"), QStringLiteral("0"));
    xml.writeCharacters(gdalPath(sourceUrl));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("SrcLayer"), firstLayerName);
    xml.writeTextElement(QStringLiteral("LayerSRS"), wktText);
    xml.writeEndElement();
    xml.writeEndElement();
    if (xml.hasError()) {
        CORV_LOG(corv::log::Warning) << kPrefix << "cannot assign WGS84: the layer name or the path of "
                                     << sourceUrl.toLocalFile().toStdString() << " holds a character XML cannot hold.";
        return {};
    }

    removeVirtualFile();
    const QString root = ApplicationPaths::tempPath();
    // The vector reader opens virtual files from this folder only (a VRT can name any file).
    corv::geometryio::setTrustedVirtualFileFolder(QDir::cleanPath(root).toStdString());
    const QString path = root + QFileInfo(sourceUrl.toLocalFile()).completeBaseName() + QStringLiteral(".vrt");
    vrtUrl = QUrl::fromLocalFile(path);
    QDir().mkpath(root);
    VSILFILE* file = VSIFOpenL(path.toUtf8().constData(), "wb");
    if (file == nullptr) {
        CORV_LOG(corv::log::Error) << kPrefix << "failed to create temp VRT file at: " << path.toStdString();
        return {};
    }
    VSIFWriteL(text.constData(), 1, static_cast<size_t>(text.size()), file);
    VSIFCloseL(file);
    return vrtUrl;
}

void resolveSrs(const std::shared_ptr<VectorFileSrsResolver>& resolver, const QUrl& fileUrl,
                const std::function<void(const QUrl&)>& onRead, const std::function<void()>& onCancel)
{
    // A file the vector reader cannot open is not asked about: the resolver has no WGS 84 address
    // for it (empty URL), so "Use WGS84" would hand the import an empty address and its failure
    // would name no file. The file goes to the reader as it is, whose failure names it.
    if (resolver->hasSrs() || !resolver->readable()) {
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
