#include "kwproject/services/indexes/IndexComputation.h"

#include "agIndex/files/CustomIndexComputation.h"
#include "agIndex/files/IndexComputation.h"
#include "agIndex/formula/CustomFormula.h"

namespace indexes {

namespace {

QStringList toStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

// The library counts bytes of UTF-8; the editor counts characters of the text it shows.
int characterPosition(const QByteArray& utf8, std::int64_t bytePosition)
{
    if (bytePosition < 0)
        return -1;
    if (bytePosition >= utf8.size())
        return static_cast<int>(QString::fromUtf8(utf8).size());
    return static_cast<int>(QString::fromUtf8(utf8.left(static_cast<qsizetype>(bytePosition))).size());
}

} // namespace

bool opensAsGeoTiff(const QString& path)
{
    return corv::agIndex::isReadableGeoTiff(path.toStdString());
}

bool computeIndex(const QString& destination, const QString& source, int indexType, const ProgressCallback& progress)
{
    if (!opensAsGeoTiff(source))
        return false;
    return corv::agIndex::computeIndex(destination.toStdString(), source.toStdString(), indexType, progress);
}

FormulaStatus computeCustomIndex(const QString& destination, const QString& source, const QString& formula,
                                 const ProgressCallback& progress)
{
    if (!opensAsGeoTiff(source))
        return {static_cast<int>(corv::agIndex::CustomIndexStatus::InputNotReadable), -1};
    const auto result =
        corv::agIndex::computeCustomIndex(destination.toStdString(), source.toStdString(), formula.toStdString(), progress);
    return {static_cast<int>(result.status), -1};
}

std::unique_ptr<corv::image::Image<float>> computeCustomIndexOnImage(const corv::image::ImageBase& image,
                                                                     const QString& formula)
{
    return corv::agIndex::computeCustomIndexImage(image, formula.toStdString());
}

QStringList bandVariableNames(const std::vector<corv::image::BandInfo>& bands)
{
    return toStringList(corv::agIndex::bandVariableNames(bands));
}

QStringList customIndexKeywords()
{
    return toStringList(corv::agIndex::formulaKeywords());
}

FormulaStatus validateCustomFormula(const std::vector<corv::image::BandInfo>& bands, const QString& formula)
{
    const QByteArray utf8 = formula.toUtf8();
    const auto status = corv::agIndex::validateFormulaForBands(bands, utf8.toStdString());
    return {static_cast<int>(status.error), characterPosition(utf8, status.position)};
}

} // namespace indexes
