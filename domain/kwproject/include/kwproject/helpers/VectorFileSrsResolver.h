#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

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
    // A new virtual file declaring WGS 84 for the source, or an empty URL on failure (logged).
    QUrl urlWithWgs84();

private:
    friend void resolveSrs(const std::shared_ptr<VectorFileSrsResolver>& resolver, const QUrl& fileUrl,
                           const std::function<void(const QUrl&)>& onRead, const std::function<void()>& onCancel);
    // The file opened as a vector file with at least one layer.
    bool readable() const { return !firstLayerName.isEmpty(); }
    void removeVirtualFile();

    QUrl sourceUrl;
    QString firstLayerName;
    bool srsDeclared = false;
    QUrl vrtUrl;
};

// Runs onRead with the file's URL when the file declares its coordinate system, or when it is no
// readable vector file at all (the reader then reports that file); otherwise asks the user whether
// to read it as WGS 84 and runs onRead with the virtual file's URL on "Use WGS84", onCancel on
// "Cancel". The resolver stays alive as long as the callbacks.
void resolveSrs(const std::shared_ptr<VectorFileSrsResolver>& resolver, const QUrl& fileUrl,
                const std::function<void(const QUrl&)>& onRead, const std::function<void()>& onCancel = {});

} // namespace kwproject
