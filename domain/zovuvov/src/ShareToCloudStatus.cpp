#include "zovuvov/ShareToCloudStatus.h"

#include <array>
#include <utility>

namespace cloud {

namespace {

struct StatusForms {
    ShareToCloudStatus status;
    const char* text;
    const char* key;
};

constexpr std::array<StatusForms, 5> kForms{{
    {ShareToCloudStatus::SUCCESS, "Processed", "SUCCESS"},
    {ShareToCloudStatus::FAILED, "Failed", "FAILED"},
    {ShareToCloudStatus::CANCELED, "Canceled", "CANCELED"},
    {ShareToCloudStatus::NO_LONGER_IN_ORGANIZATION, "No longer in organization", "NO_LONGER_IN_ORGANIZATION"},
    {ShareToCloudStatus::INSUFFICIENT_PERMISSIONS, "Insufficient permissions", "INSUFFICIENT_PERMISSIONS"},
}};

} // namespace

ShareToCloudStatus toShareToCloudStatus(GenericStatus status)
{
    switch (status) {
    case GenericStatus::SUCCESS:
        return ShareToCloudStatus::SUCCESS;
    case GenericStatus::CANCELED:
        return ShareToCloudStatus::CANCELED;
    default:
        return ShareToCloudStatus::FAILED;
    }
}

ShareToCloudStatus shareToCloudStatusFromHttpCode(int /*httpCode*/) { return ShareToCloudStatus::FAILED; }

QString shareToCloudStatusText(ShareToCloudStatus status)
{
    for (const StatusForms& forms : kForms)
        if (forms.status == status)
            return QString::fromLatin1(forms.text);
    return QStringLiteral("Failed");
}

ShareToCloudStatus shareToCloudStatusFromText(const QString& text)
{
    for (const StatusForms& forms : kForms)
        if (text == QLatin1String(forms.text))
            return forms.status;
    // The text is a failed share's first error: reading an unknown one as SUCCESS would report a
    // share that failed as a success.
    return ShareToCloudStatus::FAILED;
}

QString shareToCloudStatusKey(ShareToCloudStatus status)
{
    for (const StatusForms& forms : kForms)
        if (forms.status == status)
            return QString::fromLatin1(forms.key);
    return QStringLiteral("FAILED");
}

} // namespace cloud
