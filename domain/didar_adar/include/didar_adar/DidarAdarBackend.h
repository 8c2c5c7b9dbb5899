#pragma once

#include <QObject>
#include <QString>

namespace didar_adar {

namespace enums {
Q_NAMESPACE
// QML always writes the enumeration name between namespace and key.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
// What the magic tool's result becomes in the project.
enum class MagicToolExportType : int { AREA_ANNOTATION = 0, BOUNDARY = 1, OBSTACLE = 2, OPERATION = 3 };
Q_ENUM_NS(MagicToolExportType)
} // namespace enums

// The magic tool's back end while the workspace is in its mode: the export the user chose, the
// labels given and the steps of the tool. Its detection and drawing come with the tool itself.
class DidarAdarBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool wasStartedFromTops READ wasStartedFromTops CONSTANT)
    Q_PROPERTY(bool vadiDuraEnabled READ vadiDuraEnabled WRITE setVadiDuraEnabled NOTIFY vadiDuraEnabledChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
public:
    // imageProvider: the shader-texture image provider of the tool's pictures (not owned; may be null).
    explicit DidarAdarBackend(QObject* imageProvider, QObject* parent = nullptr);

    QObject* imageProvider() const { return m_imageProvider; }
    bool wasStartedFromTops() const { return m_startedFromTops; }
    void setStartedFromTops(bool value) { m_startedFromTops = value; }

    enums::MagicToolExportType exportType() const { return m_exportType; }
    void setExportType(enums::MagicToolExportType type) { m_exportType = type; }
    bool exportAsOperation() const { return m_exportType == enums::MagicToolExportType::OPERATION; }
    QString exportItemTitle() const { return m_exportItemTitle; }
    void setExportItemTitle(const QString& title) { m_exportItemTitle = title; }

    bool vadiDuraEnabled() const { return m_vadiDuraEnabled; }
    void setVadiDuraEnabled(bool enabled);
    int positiveLabels() const { return m_positiveLabels; }
    int negativeLabels() const { return m_negativeLabels; }
    void setLabels(int positive, int negative)
    {
        m_positiveLabels = positive;
        m_negativeLabels = negative;
    }

    // The tool's current step; the export's success moves it on.
    int step() const { return m_step; }
    Q_INVOKABLE void goToNextState();
    // The user asks for the result to be written into the project.
    Q_INVOKABLE void requestExport() { emit generateResult(); }

signals:
    void generateResult();
    void vadiDuraEnabledChanged();
    void stepChanged();

private:
    QObject* m_imageProvider = nullptr;
    bool m_startedFromTops = false;
    enums::MagicToolExportType m_exportType = enums::MagicToolExportType::AREA_ANNOTATION;
    QString m_exportItemTitle;
    bool m_vadiDuraEnabled = false;
    int m_positiveLabels = 0;
    int m_negativeLabels = 0;
    int m_step = 0;
};

} // namespace didar_adar
