#pragma once

namespace corv::utils::tagged_bool_ns {

// A bool that does not convert implicitly to or from another meaning: TaggedBool<OptimizeInternalsTag>.
template <class Tag>
class TaggedBool {
public:
    constexpr TaggedBool() = default;  // false
    constexpr explicit TaggedBool(bool value) : value_(value) {}
    template <class OtherTag>
    constexpr explicit TaggedBool(TaggedBool<OtherTag> other) : value_(static_cast<bool>(other))
    {
    }
    constexpr explicit operator bool() const { return value_; }
    constexpr TaggedBool operator!() const { return TaggedBool(!value_); }
    friend constexpr bool operator==(TaggedBool a, TaggedBool b) { return a.value_ == b.value_; }

private:
    bool value_ = false;
};

} // namespace corv::utils::tagged_bool_ns

namespace corv::utils {
using tagged_bool_ns::TaggedBool;
}
