/*
 * Offers the program's fonts to QML as read-only properties and to C++ as static functions. Each
 * property reads the static function of the same name, which passes a face name, a pixel size, a
 * numeric weight and a capitalisation to makeFont. The fonts are returned by value, so a caller
 * may alter its own without touching another's. A family name takes effect only if the font
 * database knows it, so loadFonts should have added the shipped files before text is drawn.
 */
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace style {

// The program's fonts: Roboto faces with CJK fallbacks, built anew on every read.
class Fonts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StyleFonts)
    Q_PROPERTY(QFont light10 READ light10 CONSTANT)
    Q_PROPERTY(QFont light11 READ light11 CONSTANT)
    Q_PROPERTY(QFont light12 READ light12 CONSTANT)
    Q_PROPERTY(QFont light13 READ light13 CONSTANT)
    Q_PROPERTY(QFont lightUpper13 READ lightUpper13 CONSTANT)
    Q_PROPERTY(QFont light14 READ light14 CONSTANT)
    Q_PROPERTY(QFont light15 READ light15 CONSTANT)
    Q_PROPERTY(QFont lightUpper15 READ lightUpper15 CONSTANT)
    Q_PROPERTY(QFont light16 READ light16 CONSTANT)
    Q_PROPERTY(QFont light18 READ light18 CONSTANT)
    Q_PROPERTY(QFont light20 READ light20 CONSTANT)
    Q_PROPERTY(QFont light24 READ light24 CONSTANT)
    Q_PROPERTY(QFont light42 READ light42 CONSTANT)
    Q_PROPERTY(QFont normal8 READ normal8 CONSTANT)
    Q_PROPERTY(QFont normal10 READ normal10 CONSTANT)
    Q_PROPERTY(QFont normal11 READ normal11 CONSTANT)
    Q_PROPERTY(QFont normalUpper10 READ normalUpper10 CONSTANT)
    Q_PROPERTY(QFont normalUpper11 READ normalUpper11 CONSTANT)
    Q_PROPERTY(QFont normalUpper14 READ normalUpper14 CONSTANT)
    Q_PROPERTY(QFont normalUpper18 READ normalUpper18 CONSTANT)
    Q_PROPERTY(QFont normal12 READ normal12 CONSTANT)
    Q_PROPERTY(QFont normal13 READ normal13 CONSTANT)
    Q_PROPERTY(QFont normal14 READ normal14 CONSTANT)
    Q_PROPERTY(QFont normal15 READ normal15 CONSTANT)
    Q_PROPERTY(QFont normal16 READ normal16 CONSTANT)
    Q_PROPERTY(QFont normal20 READ normal20 CONSTANT)
    Q_PROPERTY(QFont bold8 READ bold8 CONSTANT)
    Q_PROPERTY(QFont bold10 READ bold10 CONSTANT)
    Q_PROPERTY(QFont bold11 READ bold11 CONSTANT)
    Q_PROPERTY(QFont bold13 READ bold13 CONSTANT)
    Q_PROPERTY(QFont boldUpper11 READ boldUpper11 CONSTANT)
    Q_PROPERTY(QFont bold12 READ bold12 CONSTANT)
    Q_PROPERTY(QFont boldUpper12 READ boldUpper12 CONSTANT)
    Q_PROPERTY(QFont boldUpper13 READ boldUpper13 CONSTANT)
    Q_PROPERTY(QFont bold14 READ bold14 CONSTANT)
    Q_PROPERTY(QFont boldUpper14 READ boldUpper14 CONSTANT)
    Q_PROPERTY(QFont bold15 READ bold15 CONSTANT)
    Q_PROPERTY(QFont bold16 READ bold16 CONSTANT)
    Q_PROPERTY(QFont boldUpper16 READ boldUpper16 CONSTANT)
    Q_PROPERTY(QFont bold19 READ bold19 CONSTANT)
    Q_PROPERTY(QFont bold24 READ bold24 CONSTANT)

public:
    using QObject::QObject;

    // "Roboto-%1" with the weight name, then the CJK fallbacks.
    static QFont makeFont(const QString& weightName, int pixelSize, int weight, QFont::Capitalization capitalization);
    // Takes the name of a face, not a number; the accessors below use "Light", "Regular" and
    // "Bold".
    static QStringList families(const QString& weightName);
    static QString familyName(const QString& weightName);
    static QString lightFamilyName() { return familyName(QStringLiteral("Light")); }
    static QStringList regularFamilies() { return families(QStringLiteral("Regular")); }
    static QStringList cjkFallbackFamilies();
    // On Qt's weight scale this is QFont::Light and the 800 below QFont::ExtraBold. The accessors
    // spell out their own weights, so a change here does not reach them.
    static int lightWeight() { return 300; }
    static int extraBoldWeight() { return 800; }

    // The number in an accessor's name is its pixel size. The properties are CONSTANT, so QML does
    // not watch them for changes; a result that varied while the program runs would not reach
    // existing bindings.
    static QFont light10() { return makeFont(QStringLiteral("Light"), 10, 300, QFont::MixedCase); }
    static QFont light11() { return makeFont(QStringLiteral("Light"), 11, 300, QFont::MixedCase); }
    // Sizes 12, 13 and 16 ask for weight 500 although the face is "Light"; the other light sizes
    // up to 15 ask for 300. The name of an accessor therefore tells the face, not the weight.
    static QFont light12() { return makeFont(QStringLiteral("Light"), 12, 500, QFont::MixedCase); }
    static QFont light13() { return makeFont(QStringLiteral("Light"), 13, 500, QFont::MixedCase); }
    // Differs from light13 in weight as well as in case, 300 against 500, so swapping the two
    // changes the stroke too. AllUppercase affects only the drawing; the text itself stays as it
    // was.
    static QFont lightUpper13() { return makeFont(QStringLiteral("Light"), 13, 300, QFont::AllUppercase); }
    static QFont light14() { return makeFont(QStringLiteral("Light"), 14, 300, QFont::MixedCase); }
    static QFont light15() { return makeFont(QStringLiteral("Light"), 15, 300, QFont::MixedCase); }
    static QFont lightUpper15() { return makeFont(QStringLiteral("Light"), 15, 300, QFont::AllUppercase); }
    static QFont light16() { return makeFont(QStringLiteral("Light"), 16, 500, QFont::MixedCase); }
    static QFont light18() { return makeFont(QStringLiteral("Light"), 18, 300, QFont::MixedCase); }
    static QFont light20() { return makeFont(QStringLiteral("Light"), 20, 300, QFont::MixedCase); }
    // The lowest weight in this class, 200, while the sizes on either side, 20 and 42, use 300.
    static QFont light24() { return makeFont(QStringLiteral("Light"), 24, 200, QFont::MixedCase); }
    static QFont light42() { return makeFont(QStringLiteral("Light"), 42, 300, QFont::MixedCase); }
    // The regular faces ask for 400, the normal weight of Qt's scale, with one exception at size
    // 12.
    static QFont normal8() { return makeFont(QStringLiteral("Regular"), 8, 400, QFont::MixedCase); }
    static QFont normal10() { return makeFont(QStringLiteral("Regular"), 10, 400, QFont::MixedCase); }
    static QFont normal11() { return makeFont(QStringLiteral("Regular"), 11, 400, QFont::MixedCase); }
    static QFont normalUpper10() { return makeFont(QStringLiteral("Regular"), 10, 400, QFont::AllUppercase); }
    static QFont normalUpper11() { return makeFont(QStringLiteral("Regular"), 11, 400, QFont::AllUppercase); }
    static QFont normalUpper14() { return makeFont(QStringLiteral("Regular"), 14, 400, QFont::AllUppercase); }
    static QFont normalUpper18() { return makeFont(QStringLiteral("Regular"), 18, 400, QFont::AllUppercase); }
    // The exception: 500 instead of 400, as with light12, so this text is asked for heavier than
    // normal11 and normal13.
    static QFont normal12() { return makeFont(QStringLiteral("Regular"), 12, 500, QFont::MixedCase); }
    static QFont normal13() { return makeFont(QStringLiteral("Regular"), 13, 400, QFont::MixedCase); }
    static QFont normal14() { return makeFont(QStringLiteral("Regular"), 14, 400, QFont::MixedCase); }
    static QFont normal15() { return makeFont(QStringLiteral("Regular"), 15, 400, QFont::MixedCase); }
    static QFont normal16() { return makeFont(QStringLiteral("Regular"), 16, 400, QFont::MixedCase); }
    static QFont normal20() { return makeFont(QStringLiteral("Regular"), 20, 400, QFont::MixedCase); }
    // The bold faces ask for 700, apart from bold14 and bold15 below.
    static QFont bold8() { return makeFont(QStringLiteral("Bold"), 8, 700, QFont::MixedCase); }
    static QFont bold10() { return makeFont(QStringLiteral("Bold"), 10, 700, QFont::MixedCase); }
    static QFont bold11() { return makeFont(QStringLiteral("Bold"), 11, 700, QFont::MixedCase); }
    static QFont bold13() { return makeFont(QStringLiteral("Bold"), 13, 700, QFont::MixedCase); }
    static QFont boldUpper11() { return makeFont(QStringLiteral("Bold"), 11, 700, QFont::AllUppercase); }
    static QFont bold12() { return makeFont(QStringLiteral("Bold"), 12, 700, QFont::MixedCase); }
    static QFont boldUpper12() { return makeFont(QStringLiteral("Bold"), 12, 700, QFont::AllUppercase); }
    static QFont boldUpper13() { return makeFont(QStringLiteral("Bold"), 13, 700, QFont::AllUppercase); }
    // Weight 600, while boldUpper14 has 700: at this size the mixed-case and the upper-case font
    // differ in weight, unlike the pairs at 11, 12, 13 and 16.
    static QFont bold14() { return makeFont(QStringLiteral("Bold"), 14, 600, QFont::MixedCase); }
    static QFont boldUpper14() { return makeFont(QStringLiteral("Bold"), 14, 700, QFont::AllUppercase); }
    // Also 600; from size 16 on the weight is 700 again.
    static QFont bold15() { return makeFont(QStringLiteral("Bold"), 15, 600, QFont::MixedCase); }
    static QFont bold16() { return makeFont(QStringLiteral("Bold"), 16, 700, QFont::MixedCase); }
    static QFont boldUpper16() { return makeFont(QStringLiteral("Bold"), 16, 700, QFont::AllUppercase); }
    static QFont bold19() { return makeFont(QStringLiteral("Bold"), 19, 700, QFont::MixedCase); }
    // A further font needs both a function here and a Q_PROPERTY line above. Without the property
    // it can be used from C++ but not from QML.
    static QFont bold24() { return makeFont(QStringLiteral("Bold"), 24, 700, QFont::MixedCase); }
};

} // namespace style

// Loading of the fonts shipped with the program.
class StyleHelpers {
public:
    // Adds every file under the folder (subfolders included) to the application font database;
    // stops with false at the first file that cannot be added. True for an empty or missing folder.
    static bool loadFonts(const QString& folder);
};
