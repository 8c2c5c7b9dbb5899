/*
 * Supplies four independent building blocks for text and number input and for a callout shape. The
 * number field funnels typed text, stepping and direct assignment through one routine that stores
 * value and decimal count together and sends the signals. Its text form is computed from these two
 * plus a pending decimal point, so half-typed input survives a round trip. The speech bubble
 * builds its outline from integer sizes at paint time, and the undo history is a bounded queue
 * with an index to the state on display. Setters return early on an unchanged value, which keeps
 * bindings from looping.
 */
#include "mapwidgets/KwfControls.h"

#include <QMetaObject>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

// ---------------------------------------------------------------------------------------------
// KwfDoubleValidator

KwfDoubleValidator::KwfDoubleValidator(QObject* parent)
    : QDoubleValidator(parent)
{
}

QString KwfDoubleValidator::localeName() const
{
    return locale().name();
}

void KwfDoubleValidator::setLocaleName(const QString& name)
{
    if (name == locale().name())
        return;
    QLocale l(name);
    // Group separators are neither written nor accepted, so a separator typed by mistake cannot
    // silently change the size of a number.
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(l);
    emit localeNameChanged();
}

// Cuts surplus decimals instead of rounding them and returns true when it did: with 2 decimals,
// "3.14159" becomes "3.14", while "3.1" is left alone. Text with nothing before the decimal point
// splits into one part and is not touched.
bool KwfDoubleValidator::truncate(QString& text) const
{
    bool ok = false;
    locale().toDouble(text, &ok);
    const QString point = locale().decimalPoint();
    if (!ok || !text.contains(point, Qt::CaseSensitive))
        return false;
    const QStringList parts = text.split(point, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2 || parts[1].size() <= decimals())
        return false;
    text = parts[0] + point + parts[1].left(decimals());
    return true;
}

QValidator::State KwfDoubleValidator::validate(QString& text, int& position) const
{
    const State state = QDoubleValidator::validate(text, position);
    if (state == Invalid) {
        // Works on a copy, so rejected input that cannot be cut stays as typed. If the cut works,
        // the text is checked again, since it may still break another rule such as the range, and
        // the cursor is moved back inside the shorter text.
        QString truncated = text;
        if (truncate(truncated)) {
            text = truncated;
            position = std::min(position, int(text.size()));
            return QDoubleValidator::validate(text, position);
        }
    }
    return state;
}

void KwfDoubleValidator::fixup(QString& text) const
{
    (void)truncate(text);
}

bool KwfDoubleValidator::isAcceptableInput(const QString& text, int position) const
{
    // validate() may rewrite both arguments, so it gets copies. Text with too many decimals
    // therefore counts as acceptable when its shortened form is.
    QString copy = text;
    int pos = position;
    return validate(copy, pos) == Acceptable;
}

// ---------------------------------------------------------------------------------------------
// KwfNumberField

KwfNumberField::KwfNumberField(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &KwfNumberField::omitGroupSeparatorChanged, this, [this] {
        m_locale.setNumberOptions(m_omitGroupSeparator ? QLocale::OmitGroupSeparator
                                                       : QLocale::NumberOptions(QLocale::DefaultNumberOptions));
    });
}

// Counts the decimals a number needs by multiplying by ten until no fraction is left: 0.25 goes to
// 2.5, then 25, which gives 2. The tolerance grows tenfold with each step because the rounding
// error is scaled up as well. Non-finite numbers give 0.
int KwfNumberField::decimalsOf(double value) const
{
    if (!std::isfinite(value))
        return 0;
    double y = std::abs(value);
    double f = 1.0;
    int k = 0;
    while (k < m_maxDecimals && y - std::floor(y) > f * 2.220446049250313e-16) {
        y *= 10.0;
        f *= 10.0;
        ++k;
    }
    return std::min(k, m_maxDecimals);
}

int KwfNumberField::decimalsOf(const QString& text) const
{
    const QString point = m_locale.decimalPoint();
    if (!text.contains(point, Qt::CaseSensitive))
        return 0;
    const QStringList parts = text.split(point, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return std::min(int(parts.value(1).size()), m_maxDecimals);
}

// Stores value and decimal count and sends their signals. A change of decimals alone, as from
// "1.5" to "1.50", also reports the value as changed, because the text differs. The range is not
// applied here; step() clamps before it calls.
void KwfNumberField::apply(double value, int decimals)
{
    if (!std::isfinite(value))
        return;
    if (value == m_value && decimals == m_decimals)
        return;
    if (decimals != m_decimals) {
        m_decimals = decimals;
        emit decimalsChanged();
    }
    m_value = value;
    emit valueChanged();
    emit valueAsStringChanged();
}

bool KwfNumberField::step(double base, double stepSize, int decimals)
{
    double c = base + stepSize;
    // The upper limit is applied first, so the minimum wins if the two contradict each other. The
    // negated comparison also turns NaN into the minimum.
    if (c > m_maxValue)
        c = m_maxValue;
    if (!(c > m_minValue))
        c = m_minValue;
    if (!std::isfinite(c) || c == m_value)
        return false;
    // The result shows at least as many decimals as the step size has: 1 plus 0.25 shows as 1.25,
    // and 9.5 plus 1 as 10.5.
    apply(c, std::max(decimals, decimalsOf(m_stepSize)));
    return true;
}

void KwfNumberField::setValue(double value)
{
    apply(value, decimalsOf(value));
}

void KwfNumberField::setMaxDecimals(int maxDecimals)
{
    if (maxDecimals == m_maxDecimals)
        return;
    m_maxDecimals = maxDecimals;
    emit maxDecimalsChanged();
    // The stored number is not rounded, only its decimal count is worked out again: 1.234 shows as
    // 1.23 with a limit of 2 and as 1.234 once the limit is 3.
    apply(m_value, decimalsOf(m_value));
}

namespace {
// Returns true only when the member changed, which is when the caller has to send its signal. New
// limits do not move the current value; the next step does.
bool storeFinite(double& member, double value)
{
    if (!std::isfinite(value) || value == member)
        return false;
    member = value;
    return true;
}
} // namespace

void KwfNumberField::setStepSize(double stepSize)
{
    if (storeFinite(m_stepSize, stepSize))
        emit stepSizeChanged();
}

void KwfNumberField::setMinValue(double value)
{
    if (storeFinite(m_minValue, value))
        emit minValueChanged();
}

void KwfNumberField::setMaxValue(double value)
{
    if (storeFinite(m_maxValue, value))
        emit maxValueChanged();
}

void KwfNumberField::setOmitGroupSeparator(bool omit)
{
    if (omit == m_omitGroupSeparator)
        return;
    // Must be set before the signal, because the handler connected in the constructor reads it to
    // configure the locale.
    m_omitGroupSeparator = omit;
    emit omitGroupSeparatorChanged();
}

double KwfNumberField::minMaxEpsilon() const
{
    // One unit of the last allowed decimal, with at least one decimal assumed: 0.001 for 3, 0.1
    // for 0.
    return std::pow(0.1, std::max(1, m_maxDecimals));
}

QString KwfNumberField::valueAsString() const
{
    QString text = m_locale.toString(m_value, 'f', m_decimals);
    // Gives back the point the user has just typed, so "5." is not reduced to "5" before the first
    // decimal follows.
    if (m_pendingDecimalPoint && m_decimals == 0)
        text += m_locale.decimalPoint();
    return text;
}

void KwfNumberField::setValueAsString(const QString& text)
{
    if (text == valueAsString())
        return;
    // Set before apply(), whose signals make listeners read the text again. Text that does not
    // parse leaves the number as it is.
    m_pendingDecimalPoint = text.endsWith(m_locale.decimalPoint());
    const int d = decimalsOf(text);
    bool ok = false;
    const double parsed = m_locale.toDouble(text, &ok);
    apply(ok ? parsed : m_value, d);
}

// Steps from the stored value if the text is empty, in range or not a number, and from the typed
// number if it is out of range, so that it gets clamped: with a maximum of 100, "250" plus 1
// becomes 100.
void KwfNumberField::stepText(const QString& text, double stepSize)
{
    bool ok = false;
    const double parsed = text.isEmpty() ? 0.0 : m_locale.toDouble(text, &ok);
    if (text.isEmpty() || (ok && parsed >= m_minValue && parsed <= m_maxValue)) {
        step(m_value, stepSize, m_decimals);
        return;
    }
    const bool changed = ok ? step(parsed, stepSize, decimalsOf(text)) : step(m_value, stepSize, m_decimals);
    // If the clamped result equals the stored value, nothing was applied and the view would keep
    // showing the rejected text. The extra signal makes it read the valid text again.
    if (!changed && text != valueAsString())
        emit valueAsStringChanged();
}

void KwfNumberField::incrementValue(const QString& text)
{
    stepText(text, m_stepSize);
}

void KwfNumberField::decrementValue(const QString& text)
{
    stepText(text, -m_stepSize);
}

void KwfNumberField::removeDecimalPoint()
{
    if (!m_pendingDecimalPoint)
        return;
    m_pendingDecimalPoint = false;
    emit valueAsStringChanged();
}

// ---------------------------------------------------------------------------------------------
// KwfSpeechBubble

KwfSpeechBubble::KwfSpeechBubble(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

// Forms the whole body of a setter, so its return leaves the setter. The member is assigned before
// the signals go out, so handlers already read the new value, and update() schedules the repaint.
#define KWF_BUBBLE_SETTER(Type, member, ...)                                                        \
    if (value == member)                                                                           \
        return;                                                                                    \
    member = value;                                                                                \
    for (auto signal : {__VA_ARGS__})                                                              \
        emit(this->*signal)();                                                                     \
    update();

void KwfSpeechBubble::setColor(const QColor& value) { KWF_BUBBLE_SETTER(QColor, m_color, &KwfSpeechBubble::colorChanged) }
void KwfSpeechBubble::setBorderColor(const QColor& value)
{
    KWF_BUBBLE_SETTER(QColor, m_borderColor, &KwfSpeechBubble::borderColorChanged)
}
void KwfSpeechBubble::setBorderWidth(int value) { KWF_BUBBLE_SETTER(int, m_borderWidth, &KwfSpeechBubble::borderWidthChanged) }
void KwfSpeechBubble::setBubbleWidth(int value)
{
    KWF_BUBBLE_SETTER(int, m_bubbleWidth, &KwfSpeechBubble::bubbleWidthChanged, &KwfSpeechBubble::contentWidthChanged)
}
void KwfSpeechBubble::setBubbleHeight(int value)
{
    KWF_BUBBLE_SETTER(int, m_bubbleHeight, &KwfSpeechBubble::bubbleHeightChanged, &KwfSpeechBubble::contentHeightChanged)
}
void KwfSpeechBubble::setTriangleOffset(int value)
{
    KWF_BUBBLE_SETTER(int, m_triangleOffset, &KwfSpeechBubble::triangleOffsetChanged)
}
void KwfSpeechBubble::setTriangleHeight(int value)
{
    // Which content dimension includes the triangle depends on its side, so both are reported.
    KWF_BUBBLE_SETTER(int, m_triangleHeight, &KwfSpeechBubble::triangleHeightChanged,
                      &KwfSpeechBubble::contentHeightChanged, &KwfSpeechBubble::contentWidthChanged)
}
void KwfSpeechBubble::setTriangleWidth(int value) { KWF_BUBBLE_SETTER(int, m_triangleWidth, &KwfSpeechBubble::triangleWidthChanged) }
void KwfSpeechBubble::setRadius(int value) { KWF_BUBBLE_SETTER(int, m_radius, &KwfSpeechBubble::radiusChanged) }
void KwfSpeechBubble::setTrianglePosition(TrianglePosition value)
{
    KWF_BUBBLE_SETTER(TrianglePosition, m_trianglePosition, &KwfSpeechBubble::trianglePositionChanged,
                      &KwfSpeechBubble::contentWidthChanged, &KwfSpeechBubble::contentHeightChanged)
}
#undef KWF_BUBBLE_SETTER

int KwfSpeechBubble::contentWidth() const
{
    return m_bubbleWidth + (m_trianglePosition == TrianglePosition::LEFT ? m_triangleHeight : 0);
}

int KwfSpeechBubble::contentHeight() const
{
    return m_bubbleHeight + (m_trianglePosition == TrianglePosition::BOTTOM ? m_triangleHeight : 0);
}

// Runs counterclockwise on screen from the upper right corner; the right edge is closed when the
// polygon is drawn. The triangle offset is the position of the tip along its side and is used as
// given, so it has to leave room for the rounded corners.
QPainterPath KwfSpeechBubble::outline() const
{
    // The pen is centred on the path, so the body is inset by half the border. With border 2,
    // width 100 and a left triangle of height 10, the body runs from 11 to 109 and the stroke ends
    // at 110, the content width.
    const int h = int(std::round(m_borderWidth * 0.5));
    const int r = m_radius;
    const int d = 2 * r;
    const int left = h + (m_trianglePosition == TrianglePosition::LEFT ? m_triangleHeight : 0);
    const int right = left + m_bubbleWidth - m_borderWidth;
    const int top = h;
    const int bottom = m_bubbleHeight - h;
    const int t = int(std::round(m_triangleWidth * 0.5));
    QPainterPath path;
    path.moveTo(right, top + r);
    path.arcTo(right - d, top, d, d, 0, 90);
    path.lineTo(left + r, top);
    path.arcTo(left, top, d, d, 90, 90);
    if (m_trianglePosition == TrianglePosition::LEFT) {
        path.lineTo(left, m_triangleOffset - t);
        path.lineTo(0, m_triangleOffset);
        path.lineTo(left, m_triangleOffset + t);
    }
    path.lineTo(left, bottom - r);
    path.arcTo(left, bottom - d, d, d, 180, 90);
    if (m_trianglePosition == TrianglePosition::BOTTOM) {
        path.lineTo(m_triangleOffset - t, bottom);
        path.lineTo(m_triangleOffset, m_bubbleHeight + m_triangleHeight);
        path.lineTo(m_triangleOffset + t, bottom);
    }
    path.lineTo(right - r, bottom);
    path.arcTo(right - d, bottom - d, d, d, 270, 90);
    return path;
}

void KwfSpeechBubble::paint(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A pen of width 0 would still draw a hairline in Qt, so no border needs NoPen.
    if (m_borderWidth > 0)
        painter->setPen(QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPolygon(outline().toFillPolygon(), Qt::OddEvenFill);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------
// KwfTextStateEditor

KwfTextStateEditor::KwfTextStateEditor(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Switching in either direction empties the history, so states from before a pause are not
    // mixed with later ones.
    connect(this, &KwfTextStateEditor::undoRedoEnabledChanged, this, &KwfTextStateEditor::clearUndoRedo);
}

void KwfTextStateEditor::setUndoRedoEnabled(bool enabled)
{
    if (enabled == m_undoRedoEnabled)
        return;
    m_undoRedoEnabled = enabled;
    emit undoRedoEnabledChanged();
}

void KwfTextStateEditor::updateTextStates(const QString& text, int cursorPosition)
{
    if (m_suspendStateRecording || !m_undoRedoEnabled)
        return;
    // A new state replaces everything that could have been redone: with A, B, C and the index on
    // A, adding D leaves A, D.
    const std::size_t n = std::size_t(m_currentIndex + 1);
    while (m_history.size() < n)
        m_history.push_back({});
    while (m_history.size() > n)
        m_history.pop_back();
    m_history.push_back({text, cursorPosition});
    if (m_history.size() > std::size_t(MaximumStates))
        m_history.pop_front();
    // Taken from the size, so it is also right after the oldest state was dropped.
    m_currentIndex = int(m_history.size()) - 1;
}

void KwfTextStateEditor::apply(const TextState& state)
{
    // Delivered from the event loop once the caller has returned.
    QMetaObject::invokeMethod(
        this, [this, text = state.text] { emit requestSetText(text); }, Qt::QueuedConnection);
    // Queued after the text, because a cursor position is meaningful only once the text it belongs
    // to is in place. Both calls carry copies, as the history may change before they run.
    QMetaObject::invokeMethod(
        this, [this, position = state.cursorPosition] { emit requestSetCursorPosition(position); },
        Qt::QueuedConnection);
}

void KwfTextStateEditor::undo()
{
    if (!m_undoRedoEnabled || m_history.empty())
        return;
    // Index -1 stands for the empty text before the first state, from where redo() leads back to
    // state 0.
    --m_currentIndex;
    if (m_currentIndex >= 0) {
        apply(m_history[std::size_t(m_currentIndex)]);
    } else if (m_history.size() >= std::size_t(MaximumStates)) {
        m_currentIndex = 0; // the states before the oldest kept one are gone
    } else {
        apply({QString(), 0});
        m_currentIndex = -1;
    }
}

void KwfTextStateEditor::redo()
{
    if (!m_undoRedoEnabled || m_history.empty())
        return;
    ++m_currentIndex;
    if (m_currentIndex < int(m_history.size()))
        apply(m_history[std::size_t(m_currentIndex)]);
    // At the newest state nothing is applied and the index is pulled back: with 3 states it goes
    // from 2 to 3 and returns to 2.
    m_currentIndex = std::min(m_currentIndex, int(m_history.size()) - 1);
}

void KwfTextStateEditor::clearUndoRedo()
{
    m_currentIndex = -1;
    m_history.clear();
}

// Turns off the document's own undo so that two histories do not compete. A non-empty starting
// text becomes a state; an empty one needs none, since undoing past the first state gives empty
// text anyway.
void KwfTextStateEditor::initialize(QQuickTextDocument* document, const QString& text)
{
    if (document && document->textDocument())
        document->textDocument()->setUndoRedoEnabled(false);
    if (!text.isEmpty())
        updateTextStates(text, 0);
}
