#pragma once

#include <QFontMetrics>
#include <QString>

namespace corv::qthelpers {

// Every tab becomes four blanks and every carriage return a line feed.
QString normalizeText(const QString& text);
inline QString sanitizeReportText(const QString& text) { return normalizeText(text); }

// Every line feed and carriage return becomes a blank.
QString toSingleLine(const QString& text);

// Cuts `text` with a trailing ellipsis so that it wraps into at most `maxLines` lines of
// `maxWidth` pixels (`maxLines` 0 or less: no line limit, only words wider than a line are cut).
// Lines break at Unicode line-break opportunities and at line feeds.
QString elideText(const QFontMetrics& metrics, const QString& text, int maxWidth, int maxLines);

} // namespace corv::qthelpers
