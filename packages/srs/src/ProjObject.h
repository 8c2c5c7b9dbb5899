#pragma once

#include "srs/ProjEnvironment.h"

#include <proj.h>

#include <string>

namespace kwarel::srs {

// One PJ and the context it is assigned to; the PJ is destroyed before its context.
class ProjObject {
public:
    ProjObject() = default;
    ProjObject(PJ* object, ProjContext context) noexcept : context_(std::move(context)), object_(object) {}
    ProjObject(ProjObject&& other) noexcept
        : context_(std::move(other.context_)), object_(std::exchange(other.object_, nullptr)) {}
    ProjObject& operator=(ProjObject&& other) noexcept {
        if (this != &other) {
            reset();
            context_ = std::move(other.context_);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ProjObject(const ProjObject&) = delete;
    ProjObject& operator=(const ProjObject&) = delete;
    ~ProjObject() { reset(); }

    void reset() noexcept {
        if (object_)
            proj_destroy(object_);
        object_ = nullptr;
        context_.reset();
    }

    PJ* get() const noexcept { return object_; }
    PJ_CONTEXT* context() const noexcept { return context_.get(); }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    ProjContext context_;
    PJ* object_ = nullptr;
};

// A PROJ object from a PROJ string, WKT or PROJJSON, moved to a clone of the thread's context.
ProjObject projObjectFromText(const std::string& text);

} // namespace kwarel::srs
