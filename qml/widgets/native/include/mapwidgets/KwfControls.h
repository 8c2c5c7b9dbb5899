/*
 * Declares four QML types for form controls: a validator and a value model for numeric input, a
 * painted bubble, and an undo history for text. They do not refer to each other here; QML joins
 * them through properties, invokable methods and signals. The number model and the history own no
 * text editor: text comes in as arguments and goes out through a property or request signals, so
 * the QML side has to carry it both ways.
 */
#pragma once

#include <QDoubleValidator>
#include <QLocale>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <limits>

// Validates the text of a number in a named locale; decimals typed beyond the limit are cut
// back in place instead of refusing the edit. Group separators are refused.
class KwfDoubleValidator : public QDoubleValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged)

public:
    explicit KwfDoubleValidator(QObject* parent = nullptr);

    QString localeName() const;
    void setLocaleName(const QString& name);
    // Text and cursor position come by reference, which is what allows surplus decimals to be cut
    // during the check: with a limit of 3, 1.2345 becomes 1.234.
    QValidator::State validate(QString& text, int& position) const override;
    // Qt input controls call this when editing ends with text that is not acceptable, as a last
    // chance to repair it.
    void fixup(QString& text) const override;
    // A form of the check that QML can call: it takes the text as const, so the caller's text
    // stays as it is.
    Q_INVOKABLE bool isAcceptableInput(const QString& text, int position) const;

signals:
    void localeNameChanged();

private:
    // Being const, it can change only the text passed in, not the validator.
    bool truncate(QString& text) const;
};

// The model of a numeric input: a bounded value, the decimals its text shows, the step of the
// up and down actions, and the locale text of the value.
class KwfNumberField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QLocale locale READ locale CONSTANT)
    Q_PROPERTY(int maxDecimals READ maxDecimals WRITE setMaxDecimals NOTIFY maxDecimalsChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(double minMaxEpsilon READ minMaxEpsilon NOTIFY decimalsChanged)
    Q_PROPERTY(QString valueAsString READ valueAsString WRITE setValueAsString NOTIFY valueAsStringChanged)
    Q_PROPERTY(bool omitGroupSeparator READ omitGroupSeparator WRITE setOmitGroupSeparator NOTIFY
                   omitGroupSeparatorChanged)

public:
    explicit KwfNumberField(QQuickItem* parent = nullptr);

    // Constant for QML: there is no setter and no change signal, so a binding has no reason to
    // read it again.
    QLocale locale() const { return m_locale; }
    int maxDecimals() const { return m_maxDecimals; }
    void setMaxDecimals(int maxDecimals);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double stepSize);
    double value() const { return m_value; }
    void setValue(double value);
    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    // No field holds it. Its property is notified by decimalsChanged, so a change in the decimals
    // has to emit that signal for bindings to follow.
    double minMaxEpsilon() const;
    // No text is stored: it is built from the value and the format fields on each call. Whatever
    // changes one of these has to emit valueAsStringChanged, or QML keeps showing the old text.
    QString valueAsString() const;
    void setValueAsString(const QString& text);
    bool omitGroupSeparator() const { return m_omitGroupSeparator; }
    void setOmitGroupSeparator(bool omit);

    // The text is optional: called without it from QML, the method receives a null string.
    Q_INVOKABLE void incrementValue(const QString& text = QString());
    Q_INVOKABLE void decrementValue(const QString& text = QString());
    Q_INVOKABLE void removeDecimalPoint();

signals:
    void valueChanged();
    void valueAsStringChanged();
    void minValueChanged();
    void maxValueChanged();
    void stepSizeChanged();
    void maxDecimalsChanged();
    void decimalsChanged();
    void omitGroupSeparatorChanged();

private:
    // Tests read the decimals of the value's text, which has a signal but no property.
    friend struct KwfNumberFieldTestAccess;
    int decimals() const { return m_decimals; }
    int decimalsOf(double value) const;
    // Text and number can differ in their decimals: the text 1.50 has two, while the double 1.5
    // has lost the trailing zero.
    int decimalsOf(const QString& text) const;
    void apply(double value, int decimals);
    bool step(double base, double stepSize, int decimals);
    // The step is an argument rather than read from m_stepSize, so a negative one can go down
    // through the same code.
    void stepText(const QString& text, double stepSize);

    QLocale m_locale;
    // Kept beside the value because a double cannot remember how many decimals were typed.
    int m_decimals = 0;
    int m_maxDecimals = 9;
    double m_value = 0.0;
    // One step up from the default value 0 gives 0.01, which takes two decimals to show although
    // m_decimals starts at 0.
    double m_stepSize = 0.01;
    // lowest() and not min(): for a double, min() is the smallest positive normal number and would
    // shut out zero and all negative values.
    double m_minValue = std::numeric_limits<double>::lowest();
    double m_maxValue = std::numeric_limits<double>::max();
    bool m_omitGroupSeparator = false;
    bool m_pendingDecimalPoint = false;
};

// A rounded rectangle with an optional pointer on its left side or at its bottom.
class KwfSpeechBubble : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int bubbleWidth READ bubbleWidth WRITE setBubbleWidth NOTIFY bubbleWidthChanged)
    Q_PROPERTY(int bubbleHeight READ bubbleHeight WRITE setBubbleHeight NOTIFY bubbleHeightChanged)
    Q_PROPERTY(int triangleOffset READ triangleOffset WRITE setTriangleOffset NOTIFY triangleOffsetChanged)
    Q_PROPERTY(int triangleHeight READ triangleHeight WRITE setTriangleHeight NOTIFY triangleHeightChanged)
    Q_PROPERTY(int triangleWidth READ triangleWidth WRITE setTriangleWidth NOTIFY triangleWidthChanged)
    Q_PROPERTY(int contentWidth READ contentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(int contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(TrianglePosition trianglePosition READ trianglePosition WRITE setTrianglePosition NOTIFY
                   trianglePositionChanged)

public:
    // The numbers are written out because Q_ENUM makes the enum visible to QML, where a value can
    // also be used as a plain integer.
    enum class TrianglePosition { NONE = 0, LEFT = 1, BOTTOM = 2 };
    Q_ENUM(TrianglePosition)

    explicit KwfSpeechBubble(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    int bubbleWidth() const { return m_bubbleWidth; }
    void setBubbleWidth(int width);
    int bubbleHeight() const { return m_bubbleHeight; }
    void setBubbleHeight(int height);
    int triangleOffset() const { return m_triangleOffset; }
    void setTriangleOffset(int offset);
    int triangleHeight() const { return m_triangleHeight; }
    void setTriangleHeight(int height);
    int triangleWidth() const { return m_triangleWidth; }
    void setTriangleWidth(int width);
    // Worked out on each call and read-only for QML. A setter that affects the result has to emit
    // contentWidthChanged as well as its own signal; the same goes for the content height.
    int contentWidth() const;
    int contentHeight() const;
    int radius() const { return m_radius; }
    void setRadius(int radius);
    TrianglePosition trianglePosition() const { return m_trianglePosition; }
    void setTrianglePosition(TrianglePosition position);

    // Runs when the scene graph repaints the item, which a changed field alone does not cause: a
    // setter that alters the picture has to call update().
    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void bubbleWidthChanged();
    void bubbleHeightChanged();
    void triangleOffsetChanged();
    void triangleHeightChanged();
    void triangleWidthChanged();
    void contentWidthChanged();
    void contentHeightChanged();
    void radiusChanged();
    void trianglePositionChanged();

private:
    // Both colours start as invalid QColor values until they are set.
    QColor m_color;
    QColor m_borderColor;
    // In Qt a pen of width 0 still draws a line one pixel wide, so a border of 0 is not the same
    // as no pen.
    int m_borderWidth = 0;
    int m_bubbleWidth = 120;
    int m_bubbleHeight = 60;
    int m_triangleOffset = 0;
    int m_triangleHeight = 6;
    int m_triangleWidth = 20;
    int m_radius = 0;
    TrianglePosition m_trianglePosition = TrianglePosition::BOTTOM;

    // Returns a new path built from the current fields, so there is no stored path to keep in step
    // with the setters.
    QPainterPath outline() const;
};

// An undo and redo history of its own for a text control (at most 100 states), in place of the
// text document's built-in one. Restored states are handed back through queued requests.
class KwfTextStateEditor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool undoRedoEnabled READ undoRedoEnabled WRITE setUndoRedoEnabled NOTIFY undoRedoEnabledChanged)
    Q_PROPERTY(bool suspendStateRecording READ suspendStateRecording WRITE setSuspendStateRecording)

public:
    explicit KwfTextStateEditor(QQuickItem* parent = nullptr);

    bool undoRedoEnabled() const { return m_undoRedoEnabled; }
    void setUndoRedoEnabled(bool enabled);
    bool suspendStateRecording() const { return m_suspendStateRecording; }
    // The property has no change signal: QML can set it at any time, but bindings that read it are
    // not updated.
    void setSuspendStateRecording(bool suspend) { m_suspendStateRecording = suspend; }

    // The document is not kept in a member. Later texts arrive through updateTextStates.
    Q_INVOKABLE void initialize(QQuickTextDocument* document, const QString& text);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void clearUndoRedo();

public slots:
    void updateTextStates(const QString& text, int cursorPosition);

signals:
    void undoRedoEnabledChanged();
    void requestSetText(const QString& requestedText);
    void requestSetCursorPosition(int requestedCursorPosition);

private:
    // Each state holds a whole text rather than a difference, so this limit also bounds the memory
    // the history can take.
    static constexpr int MaximumStates = 100;
    // The tests read the history's position and length.
    friend class KwfTextStateEditorTestAccess;
    int currentIndex() const { return m_currentIndex; }
    // Converted to int so that index arithmetic can go below zero: for an empty history, count
    // minus one is -1 and not a huge unsigned number.
    int stateCount() const { return int(m_history.size()); }

    struct TextState {
        QString text;
        // -1 stands for no position, since 0 is a real one at the start of the text.
        int cursorPosition = -1;
    };
    void apply(const TextState& state);

    // A deque can drop its oldest state at the front without moving the others.
    std::deque<TextState> m_history;
    // Also 0 while the history is empty, so the index alone does not prove that a state exists;
    // check the count before using it.
    int m_currentIndex = 0;
    // Off by default: QML has to turn the history on.
    bool m_undoRedoEnabled = false;
    bool m_suspendStateRecording = false;
};
