/*
 * Gives QML a common base for exporting PDF reports: bindings and invokable calls collect the
 * options as member state, and an export then turns that state into a report. Concrete controllers
 * supply the varying steps through three pure virtual methods: preparing the layer selector,
 * building the generator, and telling whether annotation colours are selected. The base holds the
 * generator, the paper size, the running flag and the cancel flag, so one controller object
 * carries the state of one export at a time. QML calls classBegin before it assigns any property,
 * which makes that the earliest hook for reaching the extension object.
 */
#pragma once

#include "LayerSelector.h"
#include "export/ExportEnums.h"
#include "export/pdf/AbstractPdfReportGenerator.h"

#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QPageSize>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

// Forward declarations are enough for the pointers used here. The code that moc generates needs
// the full service types for the pointer properties, which the Q_MOC_INCLUDE lines in the class
// bring in.
class AbstractLayer;
class LocalizationService;
class MapService;

namespace exportUI::controllers {

// What a PDF report export needs besides the report itself: title and description, the include
// options, the paper, the layers (through the layer selector it extends in QML), the terms check
// and the background run with progress, busy state, cancellation, notifications and analytics.
class AbstractPdfController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_MOC_INCLUDE("kwmap/MapService.h")
    Q_MOC_INCLUDE("localization/LocalizationService.h")
    Q_PROPERTY(MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged)
    Q_PROPERTY(LocalizationService* localizationService READ localizationService WRITE setLocalizationService
                   NOTIFY localizationServiceChanged)
    Q_PROPERTY(QString reportTitle READ reportTitle WRITE setReportTitle NOTIFY reportTitleChanged)
    Q_PROPERTY(QString reportDescription READ reportDescription WRITE setReportDescription NOTIFY
                   reportDescriptionChanged)
    Q_PROPERTY(bool includeAnnotations READ includeAnnotations NOTIFY includeAnnotationsChanged)
    Q_PROPERTY(bool includeVadudOravurov READ includeVadudOravurov WRITE setIncludeVadudOravurov NOTIFY
                   includeVadudOravurovChanged)
    Q_PROPERTY(bool canExportVadudOravurov READ canExportVadudOravurov NOTIFY canExportVadudOravurovChanged)
    Q_PROPERTY(bool includeBasemap READ includeBasemap NOTIFY includeBasemapChanged)
    Q_PROPERTY(bool controlAnnotationDisplayState READ controlAnnotationDisplayState WRITE
                   setControlAnnotationDisplayState NOTIFY controlAnnotationDisplayStateChanged)
public:
    explicit AbstractPdfController(QObject* parent = nullptr);
    // Virtual through both bases, so deleting the controller through either a QObject or a
    // QQmlParserStatus pointer also runs the concrete controller's destructor.
    ~AbstractPdfController() override;

    void classBegin() override;
    // Empty because no setup waits for the whole component. Property setters run between
    // classBegin and this call, and their order must not be relied upon.
    void componentComplete() override {}

    MapService* mapService() const { return m_mapService; }
    void setMapService(MapService* value);
    LocalizationService* localizationService() const { return m_localizationService; }
    void setLocalizationService(LocalizationService* value);
    QString reportTitle() const { return m_reportTitle; }
    void setReportTitle(const QString& value);
    QString reportDescription() const { return m_reportDescription; }
    void setReportDescription(const QString& value);
    bool includeAnnotations() const { return m_includeAnnotations; }
    bool includeVadudOravurov() const { return m_includeVadudOravurov; }
    void setIncludeVadudOravurov(bool value);
    bool canExportVadudOravurov() const { return m_canExportVadudOravurov; }
    bool includeBasemap() const { return m_includeBasemap; }
    bool controlAnnotationDisplayState() const { return m_controlAnnotationDisplayState; }
    void setControlAnnotationDisplayState(bool value);

    // The includeBasemap property has no WRITE accessor, so QML can't assign or bind to it and
    // changes it by this call. The same holds for includeAnnotations and setIncludeAnnotations.
    Q_INVOKABLE void setIncludeBasemap(bool includeBasemap);
    Q_INVOKABLE void calculateAnnotationsByColor();
    Q_INVOKABLE void checkHasVadudOravurov();
    Q_INVOKABLE void setIncludeAnnotations(bool includeAnnotations);
    // Stored without any signal, since the paper size isn't a property; QML can't read it back
    // here. The parameter hides the member of the same name, hence "this->". Without a call, A4
    // applies.
    Q_INVOKABLE void setPaperSize(application::exports::PaperSize paperSize) { this->paperSize = paperSize; }
    Q_INVOKABLE void setUseCustomizedContactDetails(bool useCustomizedContactDetails)
    {
        this->useCustomizedContactDetails = useCustomizedContactDetails;
    }
    Q_INVOKABLE void showTermsAndExport(const QUrl& fileUrl);
    // Starts an export; QML reaches it through the concrete controllers.
    virtual void doExport(const QUrl& fileUrl);

signals:
    void mapServiceChanged();
    void localizationServiceChanged();
    void includeAnnotationsChanged();
    void includeBasemapChanged();
    void controlAnnotationDisplayStateChanged();
    void reportTitleChanged();
    void reportDescriptionChanged();
    void includeVadudOravurovChanged();
    void canExportVadudOravurovChanged();

protected:
    // Prepares the layer selector (again on every new map service).
    virtual void initLayerSelector() = 0;
    // Builds `generator` for the next export; false starts nothing.
    virtual bool createReportGenerator() = 0;
    virtual bool hasSelectedAnnotationColors() const = 0;
    QList<AbstractLayer*> checkedLayers(bool sorted) const;
    // Protected, because QML sees canExportVadudOravurov as read-only; only C++ code in the class
    // hierarchy or a friend can set it.
    void setCanExportVadudOravurov(bool value);

    MapService* m_mapService = nullptr;
    bool m_includeAnnotations = true;
    QString m_reportTitle;
    QString m_reportDescription;
    bool useCustomizedContactDetails = false;
    // Held as a member so that the generator outlives the createReportGenerator() call that builds
    // it. Assigning a new one destroys the previous one.
    std::unique_ptr<AbstractPdfReportGenerator> reportGenerator;
    commonUI::utils::LayerSelector* layerSelector = nullptr;
    LocalizationService* m_localizationService = nullptr;
    bool m_controlAnnotationDisplayState = false;
    bool m_includeBasemap = true;
    bool m_includeVadudOravurov = false;
    bool m_canExportVadudOravurov = false;
    application::exports::PaperSize paperSize = application::exports::PaperSize::A4;
    // Atomic so that one thread can set it while another reads it without a data race; a plain
    // bool would give no such guarantee.
    std::atomic<bool> exportCancelled{false};
    // A handle to one signal connection, which lets exactly that connection be disconnected later
    // without touching others. The displayStateConnection member is the same kind of handle.
    QMetaObject::Connection progressCancelledConnection;

private slots:
    void connectToAnnotationDisplayState();

private:
    // Tests check that no export is left running and hand the controller a selector without QML.
    friend struct AbstractPdfControllerTestAccess;
    bool exportRunning() const { return running; }
    // The selector whose checked layers are reported: the QML extension object.
    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    void doExportImpl(const QUrl& fileUrl);
    void handleResult(QFutureWatcher<ExportResult>* watcher, const QUrl& folder);
    void handleExportFailure(const QString& message);
    void endProgress();
    void onCancelled();
    void completeAnalytics(const ExportResult& result);

    QMetaObject::Connection displayStateConnection;
    // A plain bool, unlike exportCancelled, so it must not be written on one thread while another
    // accesses it.
    bool running = false;
};

} // namespace exportUI::controllers
