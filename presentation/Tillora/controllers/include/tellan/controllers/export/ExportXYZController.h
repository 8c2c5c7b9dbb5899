#pragma once

#include "LayerSelector.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class XYZGenerator;

// The XYZ export screen's controller: one checked surface model, projected or geographic
// coordinates, a grid spacing in the user's length unit, the estimated points, size and
// coordinate system of the output, and the export into a chosen folder.
class ExportXYZController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(CRS selectedCRS READ selectedCRS WRITE setSelectedCRS NOTIFY selectedCRSChanged)
    Q_PROPERTY(double gsd READ gsd WRITE setGsd NOTIFY gsdChanged)
    Q_PROPERTY(double maxGSD READ maxGSD CONSTANT)
    Q_PROPERTY(double minGSD READ minGSD CONSTANT)
    Q_PROPERTY(QString estimatedNumberOfPoints READ estimatedNumberOfPoints NOTIFY estimatedOutputChanged)
    Q_PROPERTY(QString estimatedFileSize READ estimatedFileSize NOTIFY estimatedOutputChanged)
    Q_PROPERTY(QString outputCRSName READ outputCRSName NOTIFY estimatedOutputChanged)
    Q_PROPERTY(QString outputCRSCode READ outputCRSCode NOTIFY estimatedOutputChanged)
public:
    enum class CRS : int { Projected = 0, Geographic = 1 };
    Q_ENUM(CRS)

    explicit ExportXYZController(QObject* parent = nullptr);
    ~ExportXYZController() override;

    void classBegin() override;
    void componentComplete() override {}

    CRS selectedCRS() const { return m_selectedCRS; }
    void setSelectedCRS(CRS value);
    double gsd() const { return m_gsd; }
    void setGsd(double value);
    double maxGSD() const;
    double minGSD() const;
    QString estimatedNumberOfPoints() const;
    QString estimatedFileSize() const;
    QString outputCRSName() const { return m_crsName; }
    QString outputCRSCode() const { return QStringLiteral("EPSG:%1").arg(m_crsCodeDigits); }

    Q_INVOKABLE void doExport(QUrl fileUrl);

signals:
    void selectedCRSChanged();
    void gsdChanged();
    void estimatedOutputChanged();
    void exportFinished(bool success);

private:
    friend struct ExportXYZControllerTestAccess; // tests reach the extension object and the generator

    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    void updateEstimate();
    // Metres from the user's length unit.
    double gsdInMetres() const;

    double m_gsd = 2.0;
    CRS m_selectedCRS = CRS::Projected;
    std::unique_ptr<XYZGenerator> m_generator;
    QPointer<commonUI::utils::LayerSelector> m_extension;
    // 64 bits: the generator's count of a fine grid over a large surface passes 2^31 points.
    qint64 m_estimatedPoints = 0;
    double m_estimatedBytes = 0.0;
    QString m_crsName;
    QString m_crsCodeDigits;
};
