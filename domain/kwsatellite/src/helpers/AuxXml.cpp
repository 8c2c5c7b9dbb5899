/*
 * Builds the auxiliary XML text that accompanies a satellite image: a PAMDataset element wrapping
 * an XMP packet. Each variant supplies its band description, if any, and passes it with the
 * capture date to the shared packet builder, which adds the date in UTC.
 */
#include "kwsatellite/helpers/AuxXml.h"

#include <QStringList>
#include <QTimeZone>

namespace kwsatellite::helpers {

namespace {

// Converts to UTC first, since the format merely prints a Z. A capture at 14:30:00 in UTC+2 is
// written as 12:30:00Z.
QString captureDateText(const QDateTime& captureDate) { return captureDate.toUTC().toString(captureDateFormat()); }

// The namespace URIs the metadata library registers for the prefixes "Camera" and "kwarel".
const char* const kCameraNs = "http://ns.kwarel.com/camera/1.0/";
const char* const kKwarelNs = "http://ns.kwarel.com/kwarel/1.0/";
const char* const kRdfNs = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

// Values are inserted without XML escaping, so they must not contain markup characters; the fixed
// names and formatted numbers used here contain none.
QString seq(const QStringList& values)
{
    QString out = QStringLiteral("<rdf:Seq>");
    for (const QString& value : values)
        out += QStringLiteral("<rdf:li>%1</rdf:li>").arg(value);
    return out + QStringLiteral("</rdf:Seq>");
}

QStringList wavelengths(std::initializer_list<double> values)
{
    QStringList out;
    // Six fixed decimals, whatever the input: 492.4 becomes 492.400000 and 0 becomes 0.000000.
    for (double value : values)
        out << QString::number(value, 'f', 6);
    return out;
}

// The whole packet; `bands` is the first description's content (empty: no first description).
QString packet(const QDateTime& captureDate, const QString& bands, bool withId)
{
    QString out = QStringLiteral("<PAMDataset><Metadata domain=\"xml:XMP\" format=\"xml\">");
    out += withId ? QStringLiteral("<?xpacket begin=\"&#xFEFF;\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>")
                  : QStringLiteral("<?xpacket begin=\"&#xFEFF;\"?>");
    out += QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" x:xmptk=\"XMP Core 4.4.0-Exiv2\">");
    out += QStringLiteral("<rdf:RDF xmlns:rdf=\"%1\">").arg(QLatin1String(kRdfNs));
    // Both values go in through one arg call, which replaces the markers in a single pass, so text
    // inside bands cannot be mistaken for a marker.
    if (!bands.isEmpty())
        out += QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:Camera=\"%1\">%2</rdf:Description>")
                   .arg(QLatin1String(kCameraNs), bands);
    out += QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:kwarel=\"%1\">"
                          "<kwarel:AcquisitionDateTimeUTC>%2</kwarel:AcquisitionDateTimeUTC></rdf:Description>")
               .arg(QLatin1String(kKwarelNs), captureDateText(captureDate));
    out += QStringLiteral("</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?></Metadata></PAMDataset>");
    return out;
}

// The lists are matched by position, so a given list of centres or widths needs one entry for each
// name. An empty list leaves its element out.
QString bandData(const QStringList& names, const QStringList& centres = {}, const QStringList& widths = {})
{
    QString out = QStringLiteral("<Camera:BandName>%1</Camera:BandName>").arg(seq(names));
    if (!centres.isEmpty())
        out += QStringLiteral("<Camera:CentralWavelength>%1</Camera:CentralWavelength>").arg(seq(centres));
    if (!widths.isEmpty())
        out += QStringLiteral("<Camera:WavelengthFWHM>%1</Camera:WavelengthFWHM>").arg(seq(widths));
    return out;
}

} // namespace

// The quoted Z is literal text and converts nothing; times formatted with this must already be in
// UTC.
QString captureDateFormat() { return QStringLiteral("yyyy:MM:dd hh:mm:ss'Z'"); }

QString maxarAuxXml(const QDateTime& captureDate)
{
    return packet(captureDate, bandData({"Blue", "Green", "Red", "NIR", "Alpha"}), false);
}

QString sentinelAllBandsAuxXml(const QDateTime& captureDate)
{
    // The repeated names differ only by their wavelengths: the fifth entry is a Red edge band with
    // centre 740.5 and width 15. Alpha has no wavelength and holds its place with zeros.
    return packet(captureDate,
                  bandData({"Blue", "Green", "Red", "Red edge", "Red edge", "Red edge", "NIR", "NarrowNIR", "SWIR",
                            "SWIR", "Alpha"},
                           wavelengths({492.4, 559.8, 664.6, 704.1, 740.5, 782.8, 832.8, 864.7, 1613.7, 2202.4, 0}),
                           wavelengths({66, 36, 31, 15, 15, 20, 106, 21, 91, 175, 0})),
                  true);
}

QString sentinelRgbAuxXml(const QDateTime& captureDate)
{
    // Same figures as in the all-bands variant, but with red first, so centres and widths are
    // reordered along with the names.
    return packet(captureDate,
                  bandData({"Red", "Green", "Blue", "Alpha"}, wavelengths({664.6, 559.8, 492.4, 0}),
                           wavelengths({31, 36, 66, 0})),
                  true);
}

QString captureDateOnlyAuxXml(const QDateTime& captureDate) { return packet(captureDate, {}, true); }

} // namespace kwsatellite::helpers
