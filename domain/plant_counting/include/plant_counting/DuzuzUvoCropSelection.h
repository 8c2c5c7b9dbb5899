/*
 * Holds the state behind three dependent drop-downs and offers it to QML as properties. Each level
 * has an option model, a selected row, a key and its texts; the key decides which text fields and
 * lists are shown. Rows and typed texts come in through the setters, and the collected texts leave
 * through the sink along with a complete and a consistent flag.
 */
#pragma once

#include "plant_counting/DuzuzUvoCropOptionModel.h"
#include "plant_counting/PlantCountingTypes.h"

#include <QObject>

#include <functional>

namespace plant_counting {

// The crop step's choices: crop type, crop and growth stage from translated option lists, each
// with "Other" (the user's own text) and "Don't know"; hands the nine texts on at every change.
class DuzuzUvoCropSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* cropTypeModel READ cropTypeModel CONSTANT)
    Q_PROPERTY(QObject* cropModel READ cropModel CONSTANT)
    Q_PROPERTY(QObject* growthStageModel READ growthStageModel CONSTANT)
    Q_PROPERTY(int cropTypeIndex READ cropTypeIndex WRITE setCropTypeIndex NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(int cropIndex READ cropIndex WRITE setCropIndex NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(int growthStageIndex READ growthStageIndex WRITE setGrowthStageIndex NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool cropTypeIsOther READ cropTypeIsOther NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool cropTypeIsValue READ cropTypeIsValue NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool showCropOtherField READ showCropOtherField NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool showGrowthStageDropdown READ showGrowthStageDropdown NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool growthStageIsOther READ growthStageIsOther NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool terminalStateReached READ terminalStateReached NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(QString cropTypeOtherText READ cropTypeOtherText WRITE setCropTypeOtherText NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString cropOtherText READ cropOtherText WRITE setCropOtherText NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString growthStageOtherText READ growthStageOtherText WRITE setGrowthStageOtherText NOTIFY cropFieldsChanged)
public:
    using Sink = std::function<void(const DuzuzUvoCropData&, bool complete, bool consistent)>;

    explicit DuzuzUvoCropSelection(Sink sink, QObject* parent = nullptr);

    // The model properties are CONSTANT, so these pointers must stay the same once QML has read
    // them; new options go into the existing model by a reset.
    QObject* cropTypeModel() const { return types; }
    QObject* cropModel() const { return crops; }
    QObject* growthStageModel() const { return stages; }
    int cropTypeIndex() const { return typeIndex; }
    int cropIndex() const { return cropRow; }
    int growthStageIndex() const { return stageIndex; }
    void setCropTypeIndex(int row);
    void setCropIndex(int row);
    void setGrowthStageIndex(int row);
    bool cropTypeIsOther() const { return typeKey == kOther; }
    // "Other" counts here because the user can type a crop type for it, whereas isValue() rejects
    // it. The placeholder and "Don't know" both give false.
    bool cropTypeIsValue() const { return isValue(typeKey) || typeKey == kOther; }
    bool showCropOtherField() const { return cropKey == kOther; }
    // A typed crop has growth stages to choose from as well, so "Other" opens the list; with no
    // crop chosen or "Don't know" it stays hidden.
    bool showGrowthStageDropdown() const { return isValue(cropKey) || cropKey == kOther; }
    bool growthStageIsOther() const { return stageKey == kOther; }
    bool terminalStateReached() const;
    QString cropTypeOtherText() const { return data.cropTypeOtherText; }
    QString cropOtherText() const { return data.cropOtherText; }
    QString growthStageOtherText() const { return data.growthStageOtherText; }
    void setCropTypeOtherText(const QString& text);
    void setCropOtherText(const QString& text);
    void setGrowthStageOtherText(const QString& text);
    const DuzuzUvoCropData& cropData() const { return data; }
    // The chain crop type > crop > growth stage has no gap in its texts.
    bool isConsistent() const;

    // Keys are compared with these exact English texts, whatever translation is on display, so
    // they must not be translated themselves.
    static inline const QString kSelect = QStringLiteral("__select__");
    static inline const QString kOther = QStringLiteral("Other");
    static inline const QString kDontKnow = QStringLiteral("Don't know");

signals:
    void cropSelectionStateChanged();
    void cropFieldsChanged();
    void cropModelChanged();
    void growthStageModelChanged();

private:
    // The empty test matters because the three keys start out empty, before any row has been
    // chosen.
    static bool isValue(const QString& key) { return !key.isEmpty() && key != kSelect && key != kOther && key != kDontKnow; }
    QList<DuzuzUvoCropOption> framed(const QStringList& english, const char* otherContext) const;
    // The key and both texts are passed by reference, so one routine can serve all three levels.
    void choose(DuzuzUvoCropOptionModel* model, int row, QString& key, QString& english, QString& translated);
    void publish();

    Sink sink;
    DuzuzUvoCropOptionModel* types = nullptr;
    DuzuzUvoCropOptionModel* crops = nullptr;
    DuzuzUvoCropOptionModel* stages = nullptr;
    // Rows are positions in the current models and mean nothing once the options change; the
    // conditions above therefore test the keys, not the rows.
    int typeIndex = 0, cropRow = 0, stageIndex = 0;
    QString typeKey, cropKey, stageKey;
    DuzuzUvoCropData data;
};

} // namespace plant_counting
