#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace kwarel::sys {

// Either a value (index 0) or an error (index 1). Reading the value of an error result throws
// the stored error, so E is normally an exception type.
template <typename T, typename E>
class Expected {
public:
    static_assert(!std::is_same_v<T, E>, "value and error types must differ");

    Expected(T value) : storage_(std::in_place_index<0>, std::move(value)) {}
    Expected(E error) : storage_(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const noexcept { return storage_.index() == 0; }
    explicit operator bool() const noexcept { return hasValue(); }
    std::size_t index() const noexcept { return storage_.index(); }

    T& value() &
    {
        throwIfError();
        return std::get<0>(storage_);
    }
    const T& value() const&
    {
        throwIfError();
        return std::get<0>(storage_);
    }
    T&& value() &&
    {
        throwIfError();
        return std::get<0>(std::move(storage_));
    }

    // Precondition: !hasValue().
    E& error() & { return std::get<1>(storage_); }
    const E& error() const& { return std::get<1>(storage_); }

private:
    void throwIfError() const
    {
        if (storage_.index() == 1)
            throw std::get<1>(storage_);
    }

    std::variant<T, E> storage_;
};

} // namespace kwarel::sys
