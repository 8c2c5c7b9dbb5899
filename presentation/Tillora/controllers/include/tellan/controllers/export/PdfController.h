#pragma once

#include "AbstractPdfController.h"
#include "LayerSelector.h"

#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace application::exports {

// The project report's export controller, which the PDF panel creates as `ExportPdfController`:
// which layers carry field reports, the annotation colours to include and the report generator
// that writes the file. The layer selector that extends its base (registered so by the export
// screens' module) extends it too, so the panel reaches the layer list on the controller itself.
class PdfController : public exportUI::controllers::AbstractPdfController {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExportPdfController)
public:
    explicit PdfController(QObject* parent = nullptr);

    Q_INVOKABLE void doExport(const QUrl& fileUrl) override;
    Q_INVOKABLE void setIncludeAnnotations(bool includeAnnotations, const QColor& color);
    Q_INVOKABLE bool hasAnnotationsWithColor(const QColor& color) const;
    using AbstractPdfController::setIncludeAnnotations;

protected:
    bool createReportGenerator() override;
    void initLayerSelector() override;
    bool hasSelectedAnnotationColors() const override { return !annotationColors.isEmpty(); }

private:
    friend struct PdfControllerTestAccess; // tests read the chosen colours

    QList<QColor> annotationColors;
};

} // namespace application::exports
