// The native controls behind the library's number field, speech bubble and text areas.

#include "mapwidgets/KwfControls.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>


// The decimals of the field's text, which the field keeps without a property.
struct KwfNumberFieldTestAccess {
    static int decimals(const KwfNumberField& field) { return field.decimals(); }
};

namespace {

// The request signals are queued: collect them after the event loop ran once.
struct Requests {
    // Filled in the order the signals are delivered and emptied together by take(), so one call
    // returns just the requests made since the call before.
    QStringList texts;
    QList<int> positions;
    explicit Requests(KwfTextStateEditor& editor)
    {
        // The lambdas hold this, and no receiver object ends the connections. A Requests must
        // therefore stay at its address, and the editor must not deliver a signal after it is
        // gone.
        QObject::connect(&editor, &KwfTextStateEditor::requestSetText, [this](const QString& t) { texts << t; });
        QObject::connect(&editor, &KwfTextStateEditor::requestSetCursorPosition, [this](int p) { positions << p; });
    }
    QStringList take()
    {
        // The queued requests reach the lambdas only when events are processed. Without this line
        // a take() right after undo() would return an empty list.
        QCoreApplication::processEvents();
        QStringList out = texts;
        texts.clear();
        positions.clear();
        return out;
    }
};

} // namespace

TEST(KwfNumberField, DefaultsDecimalsAndText)
{
    KwfNumberField field;
    EXPECT_DOUBLE_EQ(field.value(), 0.0);
    // The expected text is built with the field's own locale, so the test holds whatever locale
    // the machine runs in.
    EXPECT_EQ(field.valueAsString(), field.locale().toString(0.0, 'f', 0));
    EXPECT_DOUBLE_EQ(field.minMaxEpsilon(), 1e-9);
    field.setValue(0.1);
    EXPECT_EQ(KwfNumberFieldTestAccess::decimals(field), 1);
    // A third has no finite decimal form, so the count stops at the limit, 9 here, while 0.1 above
    // needs just one.
    field.setValue(1.0 / 3.0);
    EXPECT_EQ(KwfNumberFieldTestAccess::decimals(field), 9);
    // The lower limit acts on the value already held: the count drops from 9 to 4 without another
    // setValue().
    field.setMaxDecimals(4);
    EXPECT_EQ(KwfNumberFieldTestAccess::decimals(field), 4);
    EXPECT_EQ(field.valueAsString(), field.locale().toString(1.0 / 3.0, 'f', 4));
}

// One step upwards: the field holds value, text is what stands typed in it, and decimals is the
// count expected after the step.
struct StepCase {
    const char* name;
    double value;
    double maxValue;
    QString text;
    double expected;
    int decimals;
};

TEST(KwfNumberField, Stepping)
{
    // The step is the field's default. It takes 1.5 to 1.51, and the two decimals it needs stay
    // even where the result is the whole number 100.
    const std::vector<StepCase> cases = {
        {"from the value, step's decimals", 1.5, std::numeric_limits<double>::max(), "", 1.51, 2},
        {"text above the bound clamps", 0.0, 100.0, "250", 100.0, 2},
        {"text that is no number steps from the value", 2.0, std::numeric_limits<double>::max(), "abc", 2.01, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KwfNumberField field;
        field.setMaxValue(c.maxValue);
        field.setValue(c.value);
        // Typed text that reads as a number goes before the stored value. With 250 typed over 0,
        // the bound gives 100; had the text been ignored, the result would be 0.01.
        field.incrementValue(c.text);
        EXPECT_DOUBLE_EQ(field.value(), c.expected);
        EXPECT_EQ(KwfNumberFieldTestAccess::decimals(field), c.decimals);
    }

    KwfNumberField atTop;
    atTop.setMaxValue(100);
    atTop.setValue(100);
    // The spies are made after the setup, so they count the signals of the steps alone.
    QSignalSpy value(&atTop, &KwfNumberField::valueChanged);
    QSignalSpy text(&atTop, &KwfNumberField::valueAsStringChanged);
    atTop.incrementValue();
    EXPECT_EQ(value.count() + text.count(), 0);
    atTop.incrementValue("abc"); // nothing changes, but the field shows the value again
    EXPECT_EQ(text.count(), 1);
}

TEST(KwfNumberField, PendingDecimalPointAndIgnoredWrites)
{
    KwfNumberField field;
    field.setValue(12);
    const QString point = field.locale().decimalPoint();
    QSignalSpy value(&field, &KwfNumberField::valueChanged);
    QSignalSpy text(&field, &KwfNumberField::valueAsStringChanged);
    // "12" with a trailing point is still 12, so nothing is signalled, yet the text keeps the
    // point. Otherwise it would vanish while the user is about to type the decimals.
    field.setValueAsString("12" + point);
    EXPECT_EQ(value.count() + text.count(), 0);
    EXPECT_EQ(field.valueAsString(), "12" + point);
    field.removeDecimalPoint();
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(field.valueAsString(), "12");

    // The text is no number, so the value stays 12, but the decimals are still taken from it: two
    // digits follow the point.
    field.setValueAsString("x" + point + "55");
    EXPECT_DOUBLE_EQ(field.value(), 12);
    EXPECT_EQ(KwfNumberFieldTestAccess::decimals(field), 2);

    QSignalSpy step(&field, &KwfNumberField::stepSizeChanged);
    // Infinity and NaN are ignored: the step size sends no signal, and the lower bound keeps its
    // default, the lowest double.
    field.setStepSize(std::numeric_limits<double>::infinity());
    field.setMinValue(std::nan(""));
    EXPECT_EQ(step.count(), 0);
    EXPECT_DOUBLE_EQ(field.minValue(), std::numeric_limits<double>::lowest());
}

TEST(KwfDoubleValidator, TruncatesDecimalsAndRejectsGroupSeparators)
{
    KwfDoubleValidator validator;
    // The fixed locale makes the point the decimal sign and the comma the group separator on every
    // machine.
    validator.setLocaleName("en_US");
    validator.setDecimals(2);
    validator.setNotation(QDoubleValidator::StandardNotation);
    // The range is wide enough that only decimals and separators decide the results below.
    validator.setRange(-1e9, 1e9);
    QString text = "1.2345";
    int position = 6;
    // validate() takes the text by reference and shortens it. Surplus decimals are cut off, not
    // rounded and not refused.
    EXPECT_EQ(validator.validate(text, position), QValidator::Acceptable);
    EXPECT_EQ(text, "1.23");
    EXPECT_TRUE(validator.isAcceptableInput("1.2345", 6));
    // QLocale itself reads "1,000" as a thousand in en_US; the validator refuses the separator all
    // the same.
    EXPECT_FALSE(validator.isAcceptableInput("1,000", 5));
    EXPECT_TRUE(validator.isAcceptableInput("1000", 4));
    // Against Qt's own parsing: the same locale reads the same numbers.
    const QLocale c("en_US");
    bool ok = false;
    EXPECT_DOUBLE_EQ(c.toDouble("1.23", &ok), 1.23);
}

TEST(KwfSpeechBubble, ContentSizesSignalsAndOutline)
{
    KwfSpeechBubble bubble;
    EXPECT_EQ(bubble.contentWidth(), 120);
    EXPECT_EQ(bubble.contentHeight(), 66);
    QStringList order;
    QObject::connect(&bubble, &KwfSpeechBubble::trianglePositionChanged, [&] { order << "position"; });
    QObject::connect(&bubble, &KwfSpeechBubble::contentWidthChanged, [&] { order << "width"; });
    QObject::connect(&bubble, &KwfSpeechBubble::contentHeightChanged, [&] { order << "height"; });
    // The pointer takes 6 pixels from the side it stands on. Moving it to the left turns 120 x 66
    // into 126 x 60, so the body stays 120 x 60.
    bubble.setTrianglePosition(KwfSpeechBubble::TrianglePosition::LEFT);
    EXPECT_EQ(order, (QStringList{"position", "width", "height"}));
    EXPECT_EQ(bubble.contentWidth(), 126);
    EXPECT_EQ(bubble.contentHeight(), 60);
    // Setting the same position again signals nothing, so the list keeps its three entries.
    bubble.setTrianglePosition(KwfSpeechBubble::TrianglePosition::LEFT);
    EXPECT_EQ(order.size(), 3);

    // Painted: the left pointer reaches x = 0 at its offset; a 3-pixel border stays inside.
    bubble.setTriangleOffset(30);
    bubble.setColor(Qt::red);
    bubble.setBorderWidth(3);
    bubble.setBorderColor(Qt::blue);
    // The bubble stands in no window that would size it, so it gets its content size by hand and
    // is painted straight into an image of that size.
    bubble.setWidth(bubble.contentWidth());
    bubble.setHeight(bubble.contentHeight());
    QImage image(bubble.contentWidth(), bubble.contentHeight(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bubble.paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::red));
    // Row 2 is the last of the three border rows at the top, so it must be blue.
    EXPECT_EQ(image.pixelColor(60, 2).blue(), 255);
    EXPECT_EQ(image.pixelColor(2, 5).alpha(), 0); // outside the bubble, beside the pointer
    EXPECT_GT(image.pixelColor(1, 30).alpha(), 0); // the pointer reaches the left edge at its offset
}

// The history's position and length, read from the editor.
class KwfTextStateEditorTestAccess {
public:
    static int currentIndex(const KwfTextStateEditor& editor) { return editor.currentIndex(); }
    static int stateCount(const KwfTextStateEditor& editor) { return editor.stateCount(); }
};

TEST(KwfTextStateEditor, UndoRedoHistory)
{
    KwfTextStateEditor editor;
    Requests requests(editor);
    editor.updateTextStates("a", 1);
    editor.undo();
    EXPECT_EQ(KwfTextStateEditorTestAccess::stateCount(editor), 0); // disabled: nothing recorded
    editor.setUndoRedoEnabled(true);
    // Leaves three states with the position on "abc", so the first undo asks for "ab".
    for (const char* t : {"a", "ab", "abc"})
        editor.updateTextStates(t, int(strlen(t)));
    editor.undo();
    EXPECT_EQ(requests.take(), QStringList{"ab"});
    editor.undo();
    EXPECT_EQ(requests.take(), QStringList{"a"});
    editor.undo();
    EXPECT_EQ(requests.take(), QStringList{""});
    EXPECT_EQ(KwfTextStateEditorTestAccess::currentIndex(editor), -1);
    // Position -1 stands before the first state and means the empty text. A further undo asks for
    // that text again.
    editor.undo();
    EXPECT_EQ(requests.take(), QStringList{""});

    editor.redo(); // a
    // Recording after an undo cuts off what could be redone: the history is now "a", "ax".
    editor.updateTextStates("ax", 2);
    requests.take();
    editor.redo();
    EXPECT_TRUE(requests.take().isEmpty()); // ab and abc were discarded
    EXPECT_EQ(KwfTextStateEditorTestAccess::currentIndex(editor), KwfTextStateEditorTestAccess::stateCount(editor) - 1);

    editor.setSuspendStateRecording(true);
    editor.updateTextStates("restored", 0);
    editor.setSuspendStateRecording(false);
    EXPECT_EQ(KwfTextStateEditorTestAccess::stateCount(editor), 2);

    // Switching undo off empties the history, so switching it on again starts from nothing.
    editor.setUndoRedoEnabled(false);
    editor.setUndoRedoEnabled(true);
    EXPECT_EQ(KwfTextStateEditorTestAccess::stateCount(editor), 0);
    // The history keeps the latest 100 states: of 0 to 149, the first 50 fall out and "50" becomes
    // the oldest.
    for (int i = 0; i < 150; ++i)
        editor.updateTextStates(QString::number(i), 0);
    EXPECT_EQ(KwfTextStateEditorTestAccess::stateCount(editor), 100);
    // From the last position, 99, as many undos lead to position 0.
    for (int i = 0; i < 99; ++i)
        editor.undo();
    QStringList all = requests.take();
    EXPECT_EQ(all.last(), "50");
    // In a full history the oldest state is the end. No request for the empty text follows, unlike
    // in the short history above, and the position stays 0.
    editor.undo();
    EXPECT_TRUE(requests.take().isEmpty());
    EXPECT_EQ(KwfTextStateEditorTestAccess::currentIndex(editor), 0);
}
