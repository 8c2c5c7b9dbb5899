#pragma once

#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/PdfReportDocument.h"

#include <QList>
#include <QPageSize>
#include <QString>

#include <memory>

class AbstractLayer;
class BusyStateHandle;
class MapRenderer;
class MapService;

// The options of a report chosen in the export dialog, the map renderer of its map pages and the
// document with the page frame (logo, contact block, footer line).
class AbstractPdfReportGenerator {
public:
    explicit AbstractPdfReportGenerator(MapService* mapService) : mapService(mapService) {}
    virtual ~AbstractPdfReportGenerator() = default;

    virtual ExportResult generate(const QList<AbstractLayer*>& layers, const QPageSize& pageSize,
                                  const QString& filePath, std::shared_ptr<BusyStateHandle> busyHandle) const = 0;
    virtual bool selectReferenceLayer(const QList<AbstractLayer*>& layers) = 0;
    // Owned by the caller.
    virtual MapRenderer* createMapRenderer() const;
    virtual std::unique_ptr<PdfReportDocument> createDocument(const QPageSize& pageSize, const QString& filePath) const;

    void setIncludeAnnotations(bool value) { includeAnnotations = value; }
    void setIncludeVadudOravurov(bool value) { includeVadudOravurov = value; }
    void setIncludeBasemap(bool value) { includeBasemap = value; }
    void setUseCustomizedContactDetails(bool value) { useCustomizedContactDetails = value; }
    void setReportTitle(const QString& value) { reportTitle = value; }
    void setReportDescription(const QString& value) { reportDescription = value; }

protected:
    // Name and address on the first line (a tab between), e-mail and phone on the second.
    static QString contactBlock(const QString& name, const QString& address, const QString& email,
                                const QString& phone);
    // "<application name> (<version>)".
    static QString creatorText();

    bool includeAnnotations = false;
    bool includeVadudOravurov = false;
    bool includeBasemap = false;
    bool useCustomizedContactDetails = false;
    QString reportTitle;
    QString reportDescription;
    MapService* mapService = nullptr;
    AbstractLayer* referenceLayer = nullptr;
};
