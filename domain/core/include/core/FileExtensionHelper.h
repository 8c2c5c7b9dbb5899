#pragma once

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

// Which file-name suffixes belong to each kind of file the program reads or writes, their default
// suffixes and dialog name filters. QML reaches it as the singleton "FileExtensionHelper".
class FileExtensionHelper : public QObject {
    Q_OBJECT
public:
    enum class Extension : int {
        INVALID = -1,
        TIF = 0,
        JPG = 1,
        TIF_AND_JPG = 2,
        PNG = 3,
        ATTACHMENT_IMAGE = 4,
        GEOJSON = 5,
        GEOMETRY = 6,
        SVG = 7,
        PDF = 8,
        XML = 9,
        ZIP = 10,
        KML = 11,
        PLAN = 12,
        JSON = 13,
        TFW = 14,
        SHP = 15,
        TXT = 16,
        PRJIO = 17,
    };
    Q_ENUM(Extension)

    using QObject::QObject;

    // The suffixes, each with a leading dot, joined by a blank.
    Q_INVOKABLE static QString asString(FileExtensionHelper::Extension extension);
    // " (*.a *.b)": the caller puts the filter's description in front.
    Q_INVOKABLE static QString fileDialogNameFilter(FileExtensionHelper::Extension extension);
    Q_INVOKABLE static QString defaultSuffix(FileExtensionHelper::Extension extension);
    // The URL unchanged when its text ends with one of the suffixes (as listed or in upper case,
    // without a dot), else the text + "." + the default suffix.
    Q_INVOKABLE static QUrl appendDefaultSuffix(const QUrl& filePathUrl, FileExtensionHelper::Extension extension);
    static QStringList suffixes(Extension extension);
    static QStringList nameFilterPatterns(Extension extension);
    // The name the image import calls nameFilterPatterns by.
    static QStringList nameFilters(Extension extension) { return nameFilterPatterns(extension); }
    // The file's suffix (after the last dot), lower-cased, is one of the extension's suffixes.
    static bool hasExtension(Extension extension, const QFileInfo& file);

    // Factory for the QML singleton registration (no parent; the engine owns it).
    static FileExtensionHelper* create(QQmlEngine*, QJSEngine*) { return new FileExtensionHelper; }
};
