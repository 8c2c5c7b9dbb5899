#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kwarel::srs {

// Numeric values are fixed: callers and logs refer to them.
enum class ErrorCode : std::int32_t {
    DatabaseOpenFailed = 0,
    InvalidUtmZone = 1,
    InvalidOption = 2,
    InvalidUserInput = 3,
    AxisReadFailed = 4,
    ConversionInitFailed = 5,
    ConversionFailed = 6,
    InitFailed = 7,
    WktExportFailed = 8,
    WrongType = 9,
    UnknownAuthority = 10,
    UnknownAuthorityCode = 11,
    InternalError = 12,
    UnknownType = 13,
    UnsupportedConversion = 14,
    EpsgDatabaseReadFailed = 15,
    WktGenerationFailed = 16,
    EllipsoidExtractionFailed = 17,
    GeoidModelExtractionFailed = 18,
    TrimbleCalParseFailed = 19,
    UndefinedOperation = 20,
};

// Fixed text of a code; a value outside the table reads as InternalError.
std::string errorMessage(ErrorCode code);

// printf "%f": six decimals, never an exponent (59.5 -> "59.500000").
std::string formatDouble(double value);

// Error text: "<class prefix> <code text>[: <detail>]".
template <typename Derived, typename Code>
class ErrorBase : public std::runtime_error {
public:
    ErrorBase(Code code, const std::string& detail)
        : std::runtime_error(compose(code, detail)), code_(code) {}

    Code code() const noexcept { return code_; }

private:
    static std::string compose(Code code, const std::string& detail) {
        std::string text = Derived::classPrefix;
        text += ' ';
        text += errorMessage(code);
        if (!detail.empty()) {
            text += ": ";
            text += detail;
        }
        return text;
    }

    Code code_;
};

// The one exception of the reference-system library.
class Error : public ErrorBase<Error, ErrorCode> {
public:
    Error(ErrorCode code, const std::string& detail);
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    ~Error() override;

    const char* what() const noexcept override;

private:
    // The base builds the message text behind this prefix.
    friend class ErrorBase<Error, ErrorCode>;
    static constexpr const char* classPrefix = "[kwarel::srs::Error]";
};

} // namespace kwarel::srs
