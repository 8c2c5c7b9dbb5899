/*
 * Reads bytes through GDAL's virtual file layer and flattens XML into a list that tests can
 * search. What readVsi returns goes to parse, and named then filters the result by element name.
 * Nesting survives only as a depth number, so parents have to be worked out from order and depth.
 */
#pragma once

#include <cpl_vsi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

// Reading back TaskData files in the tests: elements in document order with their attributes.
namespace tops_test {

struct Element {
    QString name;
    int depth = 0;
    std::map<QString, QString> attributes;
    // A missing key and an empty attribute compare equal here; has tells them apart.
    QString operator[](const char* key) const
    {
        const auto it = attributes.find(QString::fromLatin1(key));
        return it == attributes.end() ? QString() : it->second;
    }
    bool has(const char* key) const { return attributes.count(QString::fromLatin1(key)) > 0; }
};

inline QByteArray readVsi(const std::string& path)
{
    QByteArray out;
    VSILFILE* f = VSIFOpenL(path.c_str(), "rb");
    // A file that can't be opened gives the same empty array as an empty file.
    if (!f)
        return out;
    char buffer[65536];
    size_t n = 0;
    while ((n = VSIFReadL(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, static_cast<qsizetype>(n));
    VSIFCloseL(f);
    return out;
}

inline std::vector<Element> parse(const QByteArray& xml)
{
    std::vector<Element> out;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Depth is stored before it is raised: the root gets 0, its children 1.
            Element e{reader.name().toString(), depth++, {}};
            for (const auto& a : reader.attributes())
                e.attributes[a.name().toString()] = a.value().toString();
            out.push_back(e);
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // Malformed XML fails the test but doesn't stop it: the elements read before the error are
    // still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

inline std::vector<Element> named(const std::vector<Element>& all, const char* name)
{
    std::vector<Element> out;
    for (const auto& e : all)
        if (e.name == QLatin1String(name))
            out.push_back(e);
    return out;
}

} // namespace tops_test
