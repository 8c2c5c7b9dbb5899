/*
 * Keeps one crop description as three row indexes plus nine texts, and derives from them what the
 * page may show. The option lists come from DuzuzUvoCropTables, looked up by crop type and then by
 * crop, so a choice has to be made from the top level down. QML writes an index or a text through
 * a property, and the eight state flags are read back through one shared signal and the nine texts
 * through another. The finished choice leaves as a single record from cropTexts(), with
 * cropTextsConsistent() as the separate check on it.
 */
#pragma once

#include "tellan/controllers/DuzuzUvoCropTables.h"
#include "tellan/controllers/TellanUncreatableReasons.h"

#include "plant_counting/DuzuzUvoCropOptionModel.h"
#include "plant_counting/PlantCountingTypes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// The nine texts of a crop choice as they leave the controller: the plant counting back end's record.
using DuzuzUvoCropTexts = plant_counting::DuzuzUvoCropData;

// The plant-counting crop step: crop type, crop and growth stage chosen from three cascading
// lists, each with "Other" (a text of the user's own) and "Don't know" (ends the description);
// tells the page which inputs to show and when the description is complete.
class DuzuzUvoCropSelectionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE(TELLAN_CREATED_BY_PROGRAM_CROP)
    Q_PROPERTY(plant_counting::DuzuzUvoCropOptionModel* cropTypeModel READ cropTypeModel CONSTANT)
    Q_PROPERTY(plant_counting::DuzuzUvoCropOptionModel* cropModel READ cropModel NOTIFY cropModelChanged)
    Q_PROPERTY(plant_counting::DuzuzUvoCropOptionModel* growthStageModel READ growthStageModel CONSTANT)
    Q_PROPERTY(int cropTypeIndex READ cropTypeIndex WRITE setCropTypeIndex NOTIFY cropTypeIndexChanged)
    Q_PROPERTY(int cropIndex READ cropIndex WRITE setCropIndex NOTIFY cropIndexChanged)
    Q_PROPERTY(int growthStageIndex READ growthStageIndex WRITE setGrowthStageIndex NOTIFY growthStageIndexChanged)
    Q_PROPERTY(bool cropTypeIsOther READ cropTypeIsOther NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool cropTypeIsValue READ cropTypeIsValue NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool cropIsOther READ cropIsOther NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool cropIsValue READ cropIsValue NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool showCropOtherField READ showCropOtherField NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool showGrowthStageDropdown READ showGrowthStageDropdown NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool growthStageIsOther READ growthStageIsOther NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(bool terminalStateReached READ terminalStateReached NOTIFY cropSelectionStateChanged)
    Q_PROPERTY(QString cropTypeEnglish READ cropTypeEnglish WRITE setCropTypeEnglish NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString cropTypeTranslated READ cropTypeTranslated WRITE setCropTypeTranslated NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString cropEnglish READ cropEnglish WRITE setCropEnglish NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString cropTranslated READ cropTranslated WRITE setCropTranslated NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString growthStageEnglish READ growthStageEnglish WRITE setGrowthStageEnglish NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString growthStageTranslated READ growthStageTranslated WRITE setGrowthStageTranslated NOTIFY
                   cropFieldsChanged)
    Q_PROPERTY(QString cropTypeOtherText READ cropTypeOtherText WRITE setCropTypeOtherText NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString cropOtherText READ cropOtherText WRITE setCropOtherText NOTIFY cropFieldsChanged)
    Q_PROPERTY(QString growthStageOtherText READ growthStageOtherText WRITE setGrowthStageOtherText NOTIFY
                   cropFieldsChanged)
public:
    explicit DuzuzUvoCropSelectionController(QObject* parent = nullptr);

    // The crop type and growth stage models are CONSTANT properties, so QML reads those pointers
    // once and the objects must stay the same for the controller's lifetime. Only the crop model
    // has a notify signal, which lets its pointer be replaced as long as cropModelChanged()
    // follows.
    plant_counting::DuzuzUvoCropOptionModel* cropTypeModel() const { return m_cropTypeModel; }
    plant_counting::DuzuzUvoCropOptionModel* cropModel() const { return m_cropModel; }
    plant_counting::DuzuzUvoCropOptionModel* growthStageModel() const { return m_growthStageModel; }

    // Rows are counted in the framed list, not in the bare vocabulary. With four crop types, row 0
    // is "Select...", rows 1 to 4 are the types, row 5 is "Other" and row 6 is "Don't know".
    int cropTypeIndex() const { return m_cropTypeIndex; }
    int cropIndex() const { return m_cropIndex; }
    int growthStageIndex() const { return m_growthStageIndex; }
    void setCropTypeIndex(int index);
    void setCropIndex(int index);
    void setGrowthStageIndex(int index);

    // None of these eight flags has a field of its own; each is worked out when read. A change to
    // anything they depend on therefore has to be followed by cropSelectionStateChanged(), or
    // bindings keep the old answer.
    bool cropTypeIsOther() const;
    bool cropTypeIsValue() const;
    bool cropIsOther() const;
    bool cropIsValue() const;
    bool showCropOtherField() const;
    bool showGrowthStageDropdown() const;
    bool growthStageIsOther() const;
    bool terminalStateReached() const;

    QString cropTypeEnglish() const { return m_cropTypeEnglish; }
    QString cropTypeTranslated() const { return m_cropTypeTranslated; }
    QString cropEnglish() const { return m_cropEnglish; }
    QString cropTranslated() const { return m_cropTranslated; }
    QString growthStageEnglish() const { return m_growthStageEnglish; }
    QString growthStageTranslated() const { return m_growthStageTranslated; }
    QString cropTypeOtherText() const { return m_cropTypeOtherText; }
    QString cropOtherText() const { return m_cropOtherText; }
    QString growthStageOtherText() const { return m_growthStageOtherText; }
    // These six setters hand setText() just their own field and drop its result, so the English
    // key and its translation are written by separate calls and a caller has to supply both.
    void setCropTypeEnglish(const QString& text) { setText(m_cropTypeEnglish, text); }
    void setCropTypeTranslated(const QString& text) { setText(m_cropTypeTranslated, text); }
    void setCropEnglish(const QString& text) { setText(m_cropEnglish, text); }
    void setCropTranslated(const QString& text) { setText(m_cropTranslated, text); }
    void setGrowthStageEnglish(const QString& text) { setText(m_growthStageEnglish, text); }
    void setGrowthStageTranslated(const QString& text) { setText(m_growthStageTranslated, text); }
    void setCropTypeOtherText(const QString& text);
    void setCropOtherText(const QString& text);
    void setGrowthStageOtherText(const QString& text);

    // The nine texts of the choice, as the plant counting back end stores them.
    DuzuzUvoCropTexts cropTexts() const
    {
        // The record is filled by position: English, translated and own text for the crop type,
        // then the crop, then the growth stage. The fields below are declared in another order,
        // and since all nine are strings the compiler would not notice a swap; the fifth value,
        // for example, must be the translated crop. The result is a copy that later edits do not
        // alter, and nothing is checked here.
        return {m_cropTypeEnglish, m_cropTypeTranslated, m_cropTypeOtherText, m_cropEnglish,          m_cropTranslated,
                m_cropOtherText,   m_growthStageEnglish, m_growthStageTranslated, m_growthStageOtherText};
    }
    // No level carries an English key without its text, and no level is filled below an empty one.
    bool cropTextsConsistent() const;

signals:
    void cropModelChanged();
    void growthStageModelChanged();
    void cropTypeIndexChanged();
    void cropIndexChanged();
    void growthStageIndexChanged();
    // Notifies all eight flags at once, so one emission after a complete update is enough; emitted
    // halfway, it would let the page read a mix of old and new levels.
    void cropSelectionStateChanged();
    // Shared by all nine text properties: changing one makes QML read the bindings of the other
    // eight again too.
    void cropFieldsChanged();

private:
    // Takes the field by reference so that one function can serve every text property.
    bool setText(QString& field, const QString& text);
    // Only the two lower levels have a clearing helper, as the crop type has no level above it
    // whose change could make it stale.
    void clearCrop();
    void clearGrowthStage();
    void loadOtherCropGrowthStages();
    bool growthStageComplete() const;
    QString cropTypeKey() const;
    QString cropKey() const;
    QString growthStageKey() const;

    // Both lookups return empty lists until build() has run. The texts stay in the language of
    // that moment, so showing another language takes a new build.
    DuzuzUvoCropTables tables;
    plant_counting::DuzuzUvoCropOptionModel* m_cropTypeModel = nullptr;
    plant_counting::DuzuzUvoCropOptionModel* m_cropModel = nullptr;
    plant_counting::DuzuzUvoCropOptionModel* m_growthStageModel = nullptr;
    // Zero is the "Select..." row that opens every framed list, so a new controller starts with
    // nothing chosen on any level.
    int m_cropTypeIndex = 0;
    int m_cropIndex = 0;
    int m_growthStageIndex = 0;
    QString m_cropTypeEnglish;
    QString m_cropTypeTranslated;
    QString m_cropEnglish;
    QString m_cropTranslated;
    QString m_growthStageEnglish;
    QString m_growthStageTranslated;
    QString m_cropTypeOtherText;
    QString m_cropOtherText;
    QString m_growthStageOtherText;
};

} // namespace tellan::controllers
