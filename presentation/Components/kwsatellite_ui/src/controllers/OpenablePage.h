#pragma once

#include <QString>
#include <QUrl>

// The address of a page from the product's settings that a button may open: an https URL with a
// host, else empty (which hides the button). A setting is the user's or the installer's text: an
// http, file or script address was otherwise handed to the system's browser as it stood.
QUrl openablePage(const QString& setting);
