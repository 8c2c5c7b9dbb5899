#pragma once

#include <QString>
#include <QUrl>

namespace kwproject {

// Finds out whether a vector file's first layer declares a coordinate system and, when the user
// agrees to read the file as WGS 84, writes a temporary virtual file that declares it. The
// virtual file is deleted with the resolver; share the resolver while an import runs.
class VectorFileSrsResolver {
public:
    explicit VectorFileSrsResolver(const QUrl& fileUrl);
    ~VectorFileSrsResolver();
    VectorFileSrsResolver(const VectorFileSrsResolver&) = delete;
    VectorFileSrsResolver& operator=(const VectorFileSrsResolver&) = delete;

    bool hasSrs() const { return srsDeclared; }
    QString layerName() const { return firstLayerName; }
    // A new virtual file declaring WGS 84 for the source, or an empty URL on failure (logged).
    QUrl urlWithWgs84();

private:
    void removeVirtualFile();

    QUrl sourceUrl;
    QString firstLayerName;
    bool srsDeclared = false;
    QString vrtFolder;
    QUrl vrtUrl;
};

} // namespace kwproject
