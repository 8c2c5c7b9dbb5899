#pragma once

#include "core/NotificationTypes.h"

#include <QtGlobal>

#include <initializer_list>
#include <vector>

namespace notification::catalogue {

// A source text and the context it is translated in.
struct Text {
    const char* context = nullptr;
    const char* source = nullptr;
};

// Product descriptor values that fill the message's placeholders in order.
enum class ProductValue { uiApplicationName, oldestLoadableDataVersion, oldDataConverterVersion };

// Product descriptor addresses a help link points to.
enum class LinkProperty {
    None,
    processingFailedHelpUrl,
    releaseNotesUrl,
    shareToCloudDemoUrl,
    contactSupportUrl,
    zonationMigrationLearnMoreUrl,
    cameraParametersFileKnowledgeBaseUrl,
    tooManyPolygonsHelpUrl,
};

struct CustomButton {
    notification::Option option;
    Text text;
};

struct Entry {
    notification::Code code;
    Text title;
    std::vector<Text> sentences;
    qint32 options;
    std::vector<CustomButton> customButtons;
    Text linkText;
    LinkProperty link;
    std::vector<ProductValue> productValues;
    bool canDisableNotification;
};

// The entry of a code; null for NONE, the marker and values without an entry.
const Entry* find(notification::Code code);
int entryCount();
const Entry& entryAt(int index);

} // namespace notification::catalogue
