/*
 * Gives QML one singleton per group of interface texts, with one method for each text. The tables
 * keep no data of their own: a typical method hands an English source text to tr(), which searches
 * the installed translators and returns the source text itself when it finds no entry. Class name
 * and English wording together form the key of an entry, so changing either loses the existing
 * translations until the catalogues are updated. A few texts bypass tr() and read the same in
 * every language.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// UI texts shared by many screens, each translated in the context of its table's full class name.
// Every call translates anew, so QML bindings follow a retranslated engine.
namespace commonStrings {

// As a singleton the type is used by its name in QML, as in ButtonTexts.save(). The uncreatable
// mark only rejects attempts to declare an object of it in markup. The other tables exposed to QML
// are registered in the same way.
class ButtonTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    // The bare word is a C++ keyword and cannot name a method, hence the suffix; the same goes for
    // export and delete.
    Q_INVOKABLE QString continueStr() const { return tr("Continue"); }
    Q_INVOKABLE QString cancel() const { return tr("Cancel"); }
    Q_INVOKABLE QString close() const { return tr("Close"); }
    Q_INVOKABLE QString exportStr() const { return tr("Export"); }
    Q_INVOKABLE QString deleteStr() const { return tr("Delete"); }
    Q_INVOKABLE QString save() const { return tr("Save"); }
    Q_INVOKABLE QString edit() const { return tr("Edit"); }
    Q_INVOKABLE QString centerOnScreen() const { return tr("Center on screen"); }
    Q_INVOKABLE QString editArea() const { return tr("Edit area"); }
    Q_INVOKABLE QString deleteAllStr() const { return tr("Delete all"); }
    Q_INVOKABLE QString discard() const { return tr("Discard"); }
    Q_INVOKABLE QString ok() const { return tr("OK"); }
    Q_INVOKABLE QString no() const { return tr("No"); }
    Q_INVOKABLE QString retry() const { return tr("Retry"); }
    Q_INVOKABLE QString importShape() const { return tr("Import shape"); }
    Q_INVOKABLE QString createNew() const { return tr("Create new"); }
    Q_INVOKABLE QString createLayer() const { return tr("Create layer"); }
    // HeaderTexts has the same English text, but under another class, so each needs its own entry
    // and the two can be worded differently.
    Q_INVOKABLE QString uploadToJohnDeere() const { return tr("Upload to John Deere"); }
};

// Combines translated captions with fixed band names, so after a language change the captions
// differ and the names do not.
class CompositeLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString colorBandDisplayScheme() const { return tr("Color band display scheme"); }
    Q_INVOKABLE QString displayColors() const { return tr("Displayed colors"); }
    // This and the next two are plain literals: a catalogue cannot change them, and callers get
    // the same word in every language.
    Q_INVOKABLE QString green() const { return QStringLiteral("Green"); }
    Q_INVOKABLE QString blue() const { return QStringLiteral("Blue"); }
    Q_INVOKABLE QString red() const { return QStringLiteral("Red"); }
};

// The constructors come from QObject, so C++ code may also create a table and give it a parent
// that owns it.
class FileDialogTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString geometryFiles() const { return tr("Geometry files"); }
    Q_INVOKABLE QString jpegImages() const { return tr("JPEG images"); }
    Q_INVOKABLE QString selectFiles() const { return tr("Select files"); }
    // The three sentences are one catalogue entry. A change to any character of the literal makes
    // it a new entry, and the warning shows in English until it is translated again.
    Q_INVOKABLE QString potentiallyNotEnoughDiskSpaceInFolder() const { return tr("The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder."); }
};

// Captions that partly repeat those of other tables; the lookup keeps them apart by class.
class HeaderTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    // Method name and wording differ. QML depends on the name and the catalogues on the wording,
    // so either can change without touching the users of the other.
    Q_INVOKABLE QString shareToKwarelcloud() const { return tr("Upload to KWARELcloud"); }
    Q_INVOKABLE QString uploadToJohnDeere() const { return tr("Upload to John Deere"); }
    Q_INVOKABLE QString uploadFinished() const { return tr("Upload finished"); }
    Q_INVOKABLE QString waterManagement() const { return tr("Water management"); }
    // Even this abbreviation goes through tr(), so a catalogue may replace it.
    Q_INVOKABLE QString xyz() const { return tr("XYZ"); }
    // QML looks methods up by name, so a rename here must be carried into the QML code; the C++
    // build does not report a caller that was missed.
    Q_INVOKABLE QString trimbleMuliplane() const { return tr("Trimble Multiplane"); }
};

// Describes what an input does; the names of the keys are in KeyboardShortcutLabels.
class KeyboardKeyExplanationLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString mouseClickDragMovesMap() const { return tr("Mouse click & drag moves map"); }
    Q_INVOKABLE QString mouseClickShowsPixelValues() const { return tr("Mouse click shows pixel values"); }
    Q_INVOKABLE QString switchBetweenAddAndDelete() const { return tr("Switch between add and delete"); }
    Q_INVOKABLE QString hideGridAndSelection() const { return tr("Hide grid and selection"); }
};

// Key names are translated because keyboards label them differently: Ctrl, for example, is Strg on
// a German keyboard.
class KeyboardShortcutLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString keys() const { return tr("Keys"); }
    Q_INVOKABLE QString space() const { return tr("Space"); }
    Q_INVOKABLE QString ctrl() const { return tr("Ctrl"); }
    Q_INVOKABLE QString tab() const { return tr("Tab"); }
    Q_INVOKABLE QString shift() const { return tr("Shift"); }
};

// Names for kinds of layers. Single words such as these can mean several things, and the class
// name is the only hint a translator gets from the lookup.
class LayerTypeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString elevation() const { return tr("Elevation"); }
    Q_INVOKABLE QString index() const { return tr("Index"); }
    Q_INVOKABLE QString operation() const { return tr("Operation"); }
    Q_INVOKABLE QString orthomosaic() const { return tr("Orthomosaic"); }
    Q_INVOKABLE QString visual() const { return tr("Visual"); }
    Q_INVOKABLE QString rgb() const { return tr("RGB"); }
    // A fixed literal, unlike RGB above, so this abbreviation stays the same whatever catalogue is
    // loaded.
    Q_INVOKABLE QString ndvi() const { return QStringLiteral("NDVI"); }
    Q_INVOKABLE QString basemapLayer() const { return tr("Basemap layer"); }
};

// Only the captions are here; no method returns or opens a link target.
class LinkTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString learnMore() const { return tr("Learn more"); }
    Q_INVOKABLE QString goToKWARELCloudProject() const { return tr("Go to KWARELcloud project"); }
};

// Holds both prompts for choosing layers and messages for lists that are empty.
class ListLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    // Plural and singular are two separate entries, chosen by the caller; no count is passed that
    // could select the form.
    Q_INVOKABLE QString selectLayers() const { return tr("Select layers"); }
    Q_INVOKABLE QString selectLayer() const { return tr("Select layer"); }
    Q_INVOKABLE QString sourceLayer() const { return tr("Source layer"); }
    Q_INVOKABLE QString noBoundariesYet() const { return tr("No boundaries yet"); }
    Q_INVOKABLE QString noObstaclesYet() const { return tr("No obstacles yet"); }
    Q_INVOKABLE QString noSurfaceModelLayersYet() const { return tr("No surface model layers yet"); }
    Q_INVOKABLE QString noEligibleLayers() const { return tr("No eligible layers"); }
    // The full stop belongs to the source text and thus to the key; removing it would need a new
    // translation.
    Q_INVOKABLE QString noUploadesExistYet() const { return tr("No uploads exist yet."); }
};

class MiscTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString invalid() const { return tr("Invalid"); }
    Q_INVOKABLE QString uploadTo() const { return tr("Upload to"); }
    Q_INVOKABLE QString satellite() const { return tr("Satellite"); }
    Q_INVOKABLE QString street() const { return tr("Street"); }
    // The source is one lower-case word without a sentence around it, and it is shown as the
    // catalogue gives it.
    Q_INVOKABLE QString basemapMapTypeWord() const { return tr("map"); }
    Q_INVOKABLE QString projectCreatedInNewerVersion() const { return tr("Project created in a newer version"); }
    Q_INVOKABLE QString mapCreatedInNewerVersion() const { return tr("Map created in a newer version"); }
    Q_INVOKABLE QString previousUploadsToKWARELCloud() const { return tr("Previous uploads to KWARELcloud."); }
    // The text states that the upload has succeeded, but nothing is checked here; showing it at
    // the right time is up to the caller.
    Q_INVOKABLE QString yourDataHasBeenUploaded() const { return tr("Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud."); }
    Q_INVOKABLE QString ifNeededSelectObstacles() const { return tr("If needed, select obstacles (trees, waterways, poles etc.)"); }
    // Names two cases: staging servers with any account, or a non-release build with a non-Kwarel
    // account. The method tests neither; the caller decides when the message applies.
    Q_INVOKABLE QString dataSharingUnavailableForBuildOrAccount() const { return tr("Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build."); }
};

// The only table here with methods that take arguments, so a binding must also be evaluated again
// when the values it passes change.
class SatelliteLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    // The number replaces %n and selects the plural form by the rules of the translation's
    // language. Without a translation the source is used with only the number filled in: 3 gives
    // "3 credit(s)", and 1 gives "1 credit(s)".
    Q_INVOKABLE QString credits(int creditsValue) const { return tr("%n credit(s)", "", creditsValue); }
    // The number is part of the text, so another period needs an entry of its own.
    Q_INVOKABLE QString label14days() const { return tr("14 days"); }
    // Despite its short name this is a full prompt to the user, not a button caption.
    Q_INVOKABLE QString addBoundary() const { return tr("Please select, import or create a field boundary for which you want to display satellite imagery."); }
    Q_INVOKABLE QString cloudCoverage() const { return tr("Cloud coverage"); }
    Q_INVOKABLE QString older() const { return tr("Older"); }
    Q_INVOKABLE QString newer() const { return tr("Newer"); }
    Q_INVOKABLE QString cost() const { return tr("Cost"); }
    Q_INVOKABLE QString balance() const { return tr("Balance"); }
    Q_INVOKABLE QString refreshBalance() const { return tr("Refresh balance"); }
    // Empty for any provider other than SENTINEL and MAXAR.
    Q_INVOKABLE QString satelliteCopyRightText(data::satellite::ProviderType providerType, const QString& acquisitionYear) const;
    // Explains to the user why the covered area is larger than the boundary that was chosen.
    Q_INVOKABLE QString hdMultipolygonText() const { return tr("The MultiPolygon boundary was expanded to include all of its sub-polygons"); }
};

class SliderLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    // ValueLabels has the same text under its own class; a new wording must be made in both to
    // keep the screens alike.
    Q_INVOKABLE QString cellSize() const { return tr("Cell size"); }
};

// Object names in singular or plural. Where both forms exist they are separate methods, as many
// languages do not form the plural by a simple ending.
class SpatialEntityTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString annotations() const { return tr("Annotations"); }
    Q_INVOKABLE QString area() const { return tr("Area"); }
    Q_INVOKABLE QString boundaries() const { return tr("Boundaries"); }
    Q_INVOKABLE QString boundary() const { return tr("Boundary"); }
    Q_INVOKABLE QString layers() const { return tr("Layers"); }
    Q_INVOKABLE QString markers() const { return tr("Markers"); }
    Q_INVOKABLE QString obstacle() const { return tr("Obstacle"); }
    Q_INVOKABLE QString obstacles() const { return tr("Obstacles"); }
};

class ToggleSwitchLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString showAnnotations() const { return tr("Show annotations"); }
    Q_INVOKABLE QString showLabels() const { return tr("Show labels"); }
    // Worded the other way round from its neighbours: switched on, it hides something, while the
    // other three show something.
    Q_INVOKABLE QString hideOverlays() const { return tr("Hide overlays"); }
    Q_INVOKABLE QString basemapBorderVisible() const { return tr("Show basemap layer border"); }
};

// Captions for values only; numbers and units are not part of these texts and have to be added by
// the caller.
class ValueLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
public:
    using QObject::QObject;
    Q_INVOKABLE QString area() const { return tr("Area"); }
    Q_INVOKABLE QString acquisitionTime() const { return tr("Acquisition time"); }
    Q_INVOKABLE QString description() const { return tr("Description"); }
    Q_INVOKABLE QString meanIndex() const { return tr("Mean index"); }
    Q_INVOKABLE QString meanHeight() const { return tr("Mean height"); }
    Q_INVOKABLE QString name() const { return tr("Name"); }
    // The lookup sees only "Size". The meaning spelled out in the method name does not reach the
    // translators, because no disambiguation text is passed.
    Q_INVOKABLE QString sizeWithMeaningSizeOnDisk() const { return tr("Size"); }
    Q_INVOKABLE QString created() const { return tr("Created"); }
    Q_INVOKABLE QString modified() const { return tr("Modified"); }
    Q_INVOKABLE QString cellSize() const { return tr("Cell size"); }
    Q_INVOKABLE QString length() const { return tr("Length"); }
    // GPS, GSD and USNG are translatable as well, so a language may use its own abbreviation.
    Q_INVOKABLE QString gps() const { return tr("GPS"); }
    Q_INVOKABLE QString gsd() const { return tr("GSD"); }
    Q_INVOKABLE QString count() const { return tr("Count"); }
    Q_INVOKABLE QString pixelValue() const { return tr("Pixel value"); }
    Q_INVOKABLE QString usng() const { return tr("USNG"); }
};

// A table without texts of its own; not exposed to QML.
class ProgressBarTexts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace commonStrings
