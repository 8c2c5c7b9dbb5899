#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace myjohndeere::api {
class UploadTargetAPI;
class ItemUploadAPI;
} // namespace myjohndeere::api

namespace myjohndeere::interfaces {

// The one object through which the connection reaches the Operations Center. The default
// accessors give empty pointers, which callers check; the default isAlive never answers.
class MyJohnDeereAPIProviderInterface : public QObject {
    Q_OBJECT
public:
    using AliveCallback = std::function<void(bool)>;
    explicit MyJohnDeereAPIProviderInterface(QObject* parent = nullptr) : QObject(parent) {}

    virtual std::shared_ptr<api::UploadTargetAPI> uploadTargetAPI() { return {}; }
    virtual std::shared_ptr<api::ItemUploadAPI> itemUploadAPI() { return {}; }
    virtual void isAlive(QObject* /*context*/, AliveCallback /*callback*/) {}
};

} // namespace myjohndeere::interfaces
