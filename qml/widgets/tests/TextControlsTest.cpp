// The text controls in a window, typed at as a user would: the four intent signals of the inputs,
// a bound text that keeps following its source, and undo and redo of the multi-line input.

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one window with all the text controls. field and area stay null when the QML fails to
// load, so a test has to assert window before touching them, and errors then says why.
struct TextFixture {
    // Members are destroyed in reverse order, so the engine, declared first, outlives the window
    // whose items and bindings run in it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Borrowed pointers: the items belong to the window's object tree and die with it.
    QQuickItem* field = nullptr;
    QQuickItem* area = nullptr;
    QString errors;

    // Builds the window from inline QML and waits for it to appear, since the tests send it key
    // events straight afterwards.
    TextFixture()
    {
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import KwfWidgets 1.0
            Window {
                width: 400; height: 300
                property alias field: field
                property alias area: area
                property string source: "from the model"
                KwfTextField { id: field; width: 200; textBinding: source }
                KwfTextArea { id: area; y: 100; width: 200; height: 100; placeholderText: "Describe" }
                KwfTextSelectable { y: 220; text: "read <b>only</b>" }
                KwfLabelText { y: 260; labelText: "label" }
                KwfLink { x: 250; text: "link" }
                KwfTextWithLink { x: 250; y: 30; text: "<a href=\"x\">x</a>" }
            }
        )", QUrl("qrc:/text_test.qml"));
        // create() hands its object to the caller, so the fixture owns the window. A load failure
        // gives null here and leads to the early return.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        // The two aliases on the root make the items readable as plain properties, without a
        // search by name.
        field = window->property("field").value<QQuickItem*>();
        area = window->property("area").value<QQuickItem*>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    // Key events go to the window and are passed to its focus item, hence the focus call first.
    // Each character is a separate press and release, so "ab" arrives as two edits.
    void type(QQuickItem* item, const char* text)
    {
        item->forceActiveFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window.get(), *c);
    }
};

} // namespace

TEST(TextControls, FieldReportsIntentAndFollowsItsBinding)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_EQ(f.field->property("text").toString(), "from the model");
    // The spies are created before any key is sent, so each count starts from zero and includes
    // the very first signal.
    QSignalSpy enter(f.field, SIGNAL(enterPressed()));
    QSignalSpy finished(f.field, SIGNAL(enterPressedOrFocusLost()));
    QSignalSpy cancel(f.field, SIGNAL(cancelPressed()));
    QSignalSpy tab(f.field, SIGNAL(tabPressed()));
    f.type(f.field, "x");
    // Return raises two signals: the specific enterPressed and the broader
    // enterPressedOrFocusLost, once each.
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 1);

    // The source changes after the user typed: the text follows it.
    f.window->setProperty("source", "changed");
    // The "x" typed above is gone as well: the new source value replaces the whole text instead of
    // being merged with it.
    EXPECT_EQ(f.field->property("text").toString(), "changed");

    // Read-only fields report nothing.
    f.field->setProperty("readOnly", true);
    // The Tab above may have moved the focus away. Without taking it back, Escape could go to
    // another item and the unchanged count would prove nothing about read-only.
    f.field->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
}

// Walks the history in both directions, one typed letter per step: "ab", "a", "", then forward to
// "a" and "ab".
TEST(TextControls, AreaUndoesAndRedoesItsOwnHistory)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.type(f.area, "ab");
    EXPECT_EQ(f.area->property("text").toString(), "ab");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20); // the restored text arrives from the event loop
    EXPECT_EQ(f.area->property("text").toString(), "a");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "");
    // Redo has two shortcuts, and each is tried for one step: Ctrl+Y brings back "a", Ctrl+Shift+Z
    // brings back "ab".
    QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "a");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "ab");

    QSignalSpy cancel(f.area, SIGNAL(cancelPressed()));
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    // Read-only: no history, no signals.
    f.area->setProperty("userReadOnly", true);
    // The history still held a step back to "a" before the area became read-only, so an undo that
    // got through would show as a changed text.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "ab");
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
}

// Editing finished: the form hears of it while the history is still there, then it is cleared.
TEST(TextControls, AreaReportsFinishedEditingBeforeItForgetsItsHistory)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.type(f.area, "ab");
    // A form's handler that asks for an undo when the editing finishes.
    QQmlComponent handler(&f.engine);
    // The handler is a separate QML object that reaches the editor only through its own property,
    // the way a form outside the control would.
    handler.setData(R"(
        import QtQuick
        Connections {
            property QtObject editor
            function onEnterPressedOrFocusLost() { editor.undo() }
        }
    )", QUrl("qrc:/text_handler.qml"));
    // Declared after the fixture, so it is destroyed before the engine that created it.
    std::unique_ptr<QObject> connections(handler.create());
    ASSERT_TRUE(connections) << handler.errorString().toStdString();
    // The editor is an inner object of the area, found by its object name anywhere in the area's
    // tree of children.
    QObject* editor = f.area->findChild<QObject*>("textStateEditor");
    ASSERT_NE(editor, nullptr);
    // The editor is set before the target: once the target is connected, a signal may run the
    // handler, which needs an editor to call.
    connections->setProperty("editor", QVariant::fromValue(editor));
    connections->setProperty("target", QVariant::fromValue(static_cast<QObject*>(f.area)));
    QSignalSpy finished(f.area, SIGNAL(enterPressedOrFocusLost()));
    f.field->forceActiveFocus(); // focus loss finishes the editing
    // No wait is needed for the signal, which comes while the focus moves. Only the text restored
    // by the undo needs the event loop.
    ASSERT_EQ(finished.count(), 1);
    QTest::qWait(20); // the restored text arrives from the event loop
    // The undo asked from the handler still found the step to go back to.
    EXPECT_EQ(f.area->property("text").toString(), "a");
}

// Enter in a text area puts in the line break, then commits (Shift+Enter only breaks the line);
// Escape stays with the area (claimed before the window's shortcuts) while it is typed in; a read-only state set on the area is the user's;
// the placeholder goes while there is text or focus.
TEST(TextControls, AreaCommitsOnEnterAndKeepsEscape)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy enter(f.area, SIGNAL(enterPressed()));
    QSignalSpy finished(f.area, SIGNAL(enterPressedOrFocusLost()));
    QSignalSpy cancel(f.area, SIGNAL(cancelPressed()));
    // The area empties its own placeholderText to hide it, so an empty string means hidden and
    // "Describe" means shown.
    const auto placeholderShown = [&] {
        return !f.area->property("placeholderText").toString().isEmpty();
    };
    // Neither text nor focus yet. Typing the "a" below brings both, so the placeholder has to go.
    EXPECT_TRUE(placeholderShown());
    f.type(f.area, "a");
    EXPECT_FALSE(placeholderShown());
    QTest::keyClick(f.window.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.area->property("text").toString(), "a\n");
    EXPECT_EQ(enter.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    // The "b" lands after the break made by Shift+Enter, and plain Return adds its own break
    // before committing: "a\n" becomes "a\nb" and then "a\nb\n".
    QTest::keyClick(f.window.get(), 'b');
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(f.area->property("text").toString(), "a\nb\n");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(enter.count(), 1);
    // Ctrl held changes nothing: the break goes in and both signals come.
    QTest::keyClick(f.window.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.area->property("text").toString(), "a\nb\n\n");
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(enter.count(), 2);

    // Whether the area claims Escape before the window's shortcuts see it.
    const auto claimsEscape = [&] {
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        // A key event starts out accepted. It is ignored first so that an accepted state
        // afterwards can only come from a receiver that claimed it.
        override.ignore();
        // sendEvent delivers before it returns, so the event can live on the stack and its answer
        // can be read on the next line.
        QCoreApplication::sendEvent(f.area, &override);
        return override.isAccepted();
    };
    EXPECT_TRUE(claimsEscape());
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);

    f.area->setProperty("readOnly", true);
    // Writing the plain readOnly property from outside ends up in userReadOnly, and line by line
    // the rest follows from that: no claim on Escape, no cancel signal, no typing.
    EXPECT_TRUE(f.area->property("userReadOnly").toBool());
    EXPECT_FALSE(claimsEscape());
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    // It stays read-only: keys do not change its text.
    const QString kept = f.area->property("text").toString();
    QTest::keyClick(f.window.get(), 'c');
    EXPECT_EQ(f.area->property("text").toString(), kept);
    f.area->setProperty("readOnly", false);
    EXPECT_FALSE(f.area->property("userReadOnly").toBool());

    // Both conditions have to be lifted, the text cleared and the focus moved away, before the
    // placeholder comes back.
    f.area->setProperty("text", QString());
    f.field->forceActiveFocus();
    EXPECT_TRUE(placeholderShown());
}

#include "ControlWindow.h"

namespace {

using TextWindow = tillora::testing::ControlWindow;

// Opens the context menu of a text control by a right press and returns it.
QObject* openContextMenu(TextWindow& f, QQuickItem* control)
{
    QQuickItem* area = TextWindow::findItem(control, "textContextMenuArea");
    // A control without the menu area, or with it disabled, counts as having no menu. This check
    // comes before any mouse event is sent.
    if (!area || !area->isEnabled())
        return nullptr;
    // A point 10 pixels from the left edge and halfway down, turned into scene coordinates because
    // the mouse events are sent to the window.
    const QPoint at = control->mapToScene(QPointF(10, control->height() / 2)).toPoint();
    QTest::mousePress(f.window.get(), Qt::RightButton, {}, at);
    QTest::mouseRelease(f.window.get(), Qt::RightButton, {}, at);
    QTest::qWait(50);
    // The search covers the whole window by object name, not the given control. An earlier menu
    // must therefore be gone before the next one is opened, or the old one could be returned.
    return f.window->findChild<QObject*>("textContextMenu");
}

// The name has to be the object name of an entry in this menu: the lookup result is used without a
// null check.
bool menuItemEnabled(QObject* menu, const char* name)
{
    return menu->findChild<QObject*>(name)->property("enabled").toBool();
}

// Asked separately from the enabled state because the menu uses both: an entry that can't apply to
// the control, such as paste in a read-only field, is hidden, while one with nothing to act on is
// disabled.
bool menuItemVisible(QObject* menu, const char* name)
{
    return menu->findChild<QObject*>(name)->property("visible").toBool();
}

} // namespace

TEST(TextControls, ContextMenuOffersWhatTheTextAllows)
{
    // One control for each case: empty, password, read-only and selectable text. They lie 60
    // pixels apart so that a right press meets only the one it is meant for.
    TextWindow f(R"(
        KwfTextField { objectName: "field"; width: 200; text: "" }
        KwfTextField { objectName: "password"; y: 60; width: 200; text: "secret"; echoMode: TextInput.Password }
        KwfTextField { objectName: "readOnly"; y: 120; width: 200; text: "fixed"; readOnly: true }
        KwfTextSelectable { objectName: "selectable"; y: 180; width: 200; text: "selectable text" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* field = f.item("field");
    // An empty text: nothing to select.
    QObject* menu = openContextMenu(f, field);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menuItemEnabled(menu, "selectAllItem"));
    EXPECT_FALSE(menuItemEnabled(menu, "copyItem"));
    EXPECT_TRUE(menuItemVisible(menu, "cutItem"));
    EXPECT_TRUE(menuItemEnabled(menu, "pasteItem"));
    QMetaObject::invokeMethod(menu, "close");
    // Closing and destroying take time. The wait also keeps the next openContextMenu from finding
    // this menu.
    QTest::qWait(300);
    EXPECT_FALSE(f.window->findChild<QObject*>("textContextMenu")); // destroyed once closed

    // Select all, then cut through the menu: the text goes and the field has the focus back.
    field->setProperty("text", "North field");
    menu = openContextMenu(f, field);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menuItemEnabled(menu, "selectAllItem"));
    // Emitting triggered runs the entry's action without needing its position on screen.
    QMetaObject::invokeMethod(menu->findChild<QObject*>("selectAllItem"), "triggered");
    EXPECT_EQ(field->property("selectedText").toString(), "North field");
    QTest::qWait(300);
    menu = openContextMenu(f, field);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menuItemEnabled(menu, "selectAllItem")); // all selected already
    EXPECT_TRUE(menuItemEnabled(menu, "cutItem"));
    QMetaObject::invokeMethod(menu->findChild<QObject*>("cutItem"), "triggered");
    EXPECT_EQ(field->property("text").toString(), "");
    // The open menu may hold the focus, so cutting has to give it back for the user to go on
    // typing.
    EXPECT_TRUE(field->hasActiveFocus());
    QTest::qWait(300);

    // No menu in a password field.
    EXPECT_FALSE(openContextMenu(f, f.item("password")));
    // Read-only: no cut or paste.
    menu = openContextMenu(f, f.item("readOnly"));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menuItemVisible(menu, "cutItem"));
    EXPECT_FALSE(menuItemVisible(menu, "pasteItem"));
    // Copy leaves a read-only text unchanged, so it stays on offer where cut and paste are hidden.
    EXPECT_TRUE(menuItemVisible(menu, "copyItem"));
    QMetaObject::invokeMethod(menu, "close");
    QTest::qWait(300);
    menu = openContextMenu(f, f.item("selectable"));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menuItemVisible(menu, "pasteItem"));
}

// The inputs leave the placeholder to their background: their own is transparent, and its text is
// empty while there is text, coming back (still following its source) once the text is cleared.
TEST(TextControls, InputsOwnPlaceholderIsHiddenAndEmptiedWhileThereIsText)
{
    // All three inputs bind to the same hint object, so changing its text shows whether their
    // placeholders still follow the source.
    TextWindow f(R"(
        QtObject { id: hint; objectName: "hint"; property string text: "Field name" }
        KwfTextField { objectName: "field"; width: 200; placeholderText: hint.text }
        KwfTextAreaBase { objectName: "areaBase"; y: 60; width: 200; height: 60; placeholderText: hint.text }
        KwfTextFieldBox { objectName: "box"; y: 140; width: 200; placeholderText: hint.text })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* hint = f.find("hint");
    for (const char* name : {"field", "areaBase", "box"}) {
        QQuickItem* input = f.item(name);
        ASSERT_TRUE(input) << name;
        EXPECT_EQ(input->property("placeholderTextColor").value<QColor>().alpha(), 0) << name;
        EXPECT_EQ(input->property("placeholderText").toString(), "Field name") << name;
        input->setProperty("text", "North");
        EXPECT_EQ(input->property("placeholderText").toString(), "") << name;
        // The source changes while the placeholder is held empty. It must stay empty now, yet give
        // "Plot name" and not the older "Field name" once the text is cleared.
        hint->setProperty("text", "Plot name");
        EXPECT_EQ(input->property("placeholderText").toString(), "") << name;
        input->setProperty("text", "");
        EXPECT_EQ(input->property("placeholderText").toString(), "Plot name") << name;
        // Also puts the hint back for the next input in the loop, which expects "Field name" at
        // its start.
        hint->setProperty("text", "Field name");
        EXPECT_EQ(input->property("placeholderText").toString(), "Field name") << name;
    }
    // The boxed field's background draws the placeholder, and only while the field is empty.
    QQuickItem* box = f.item("box");
    // On the background, placeholderText is an object with a text of its own, unlike the string
    // property of the same name on the input. This reads what is drawn, not what the input holds.
    auto drawn = [&] {
        return box->property("background").value<QQuickItem*>()->property("placeholderText").value<QObject*>()
            ->property("text").toString();
    };
    EXPECT_EQ(drawn(), "Field name");
    box->setProperty("text", "South");
    EXPECT_EQ(drawn(), "");
    box->setProperty("text", "");
    EXPECT_EQ(drawn(), "Field name");
}

// The error text is set from the start, so only hasError decides whether it shows.
TEST(TextControls, ErrorFieldShowsItsErrorOnlyWithAnError)
{
    TextWindow f(R"(KwfTextFieldWithError { objectName: "field"; width: 200; errorText: "Name taken" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* field = f.item("field");
    QQuickItem* error = TextWindow::findItem(field, "errorText");
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->isVisible());
    field->setProperty("hasError", true);
    EXPECT_TRUE(error->isVisible());
    // The error starts 5 pixels above the field's bottom edge, so it overlaps the field slightly.
    EXPECT_DOUBLE_EQ(error->y(), field->height() - 5);
    EXPECT_EQ(field->property("bottomPadding").toDouble(), 15.0);
}

// The states are added without removing the earlier ones. The box still has the focus when the
// error is set, so the last colour shows that an error wins over focus.
TEST(TextControls, BoxedFieldBorderShowsErrorFocusOrRest)
{
    // The plain object copies the theme's colours into properties that the test can read, so no
    // colour value is written down here.
    TextWindow f(R"(
        KwfTextFieldBox { objectName: "box"; width: 200 }
        QtObject { objectName: "theme"; property color error: Theme.errorColor
                   property color focus: Theme.foregroundColor; property color rest: Theme.foregroundDarkerColor })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* box = f.item("box");
    QObject* theme = f.find("theme");
    // Reads the colour anew at each call, down from the input's background to its inner frame and
    // that frame's border.
    auto border = [&] {
        return box->property("background").value<QQuickItem*>()->property("borderBackground").value<QObject*>()
            ->property("border").value<QObject*>()->property("color").value<QColor>();
    };
    EXPECT_EQ(border(), theme->property("rest").value<QColor>());
    box->forceActiveFocus();
    EXPECT_EQ(border(), theme->property("focus").value<QColor>());
    box->setProperty("hasError", true);
    EXPECT_EQ(border(), theme->property("error").value<QColor>());
    EXPECT_DOUBLE_EQ(box->property("leftPadding").toDouble(), 8.0);
}

TEST(TextControls, SuggestionListOpensWithFocusIsAtMost250HighAndFillsTheField)
{
    TextWindow f(R"(
        KwfTextFieldWithList { objectName: "field"; width: 200
            model: ["Barley", "Maize", "Oats", "Rye", "Sorghum", "Spelt", "Triticale", "Wheat", "Millet", "Rice", "Teff", "Quinoa"] }
        KwfTextField { objectName: "other"; y: 400; width: 100 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* field = f.item("field");
    QObject* list = field->findChild<QObject*>("suggestions");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->property("visible").toBool());
    field->forceActiveFocus();
    // Gives the list time to open before its visibility and height are read.
    QTest::qWait(50);
    EXPECT_TRUE(list->property("visible").toBool());
    // Twelve rows of at least 26 pixels: more than 250, so the list is 250 high and scrolls.
    EXPECT_DOUBLE_EQ(list->property("height").toDouble(), 250.0);
    EXPECT_TRUE(field->hasActiveFocus()); // the list never takes the focus
    QSignalSpy clicked(field, SIGNAL(itemClicked(int)));
    QQuickItem* row = f.item("suggestion1");
    ASSERT_TRUE(row);
    // The click lands 10 pixels below the row's top, inside even the lowest row of 26 pixels.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row->mapToScene(QPointF(20, 10)).toPoint());
    ASSERT_EQ(clicked.count(), 1);
    // Indexes count from zero: suggestion1 is the second entry of the model, "Maize", and the same
    // index arrives with the signal.
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(field->property("text").toString(), "Maize");
    QTest::qWait(50);
    EXPECT_FALSE(list->property("visible").toBool());
}

TEST(TextControls, KeyCapsAreEquallyHighAndAsWideAsTheirText)
{
    // The two key names differ clearly in length, so a fixed cap width would fail the width
    // comparison below.
    TextWindow f(R"(
        ListModel { id: keys
            ListElement { keyName: "Tab"; keyExplanation: "Next prompt" }
            ListElement { keyName: "Ctrl+Z"; keyExplanation: "Undo the last prompt" } }
        KwfKeyboardKeyExplanation { objectName: "keys"; width: 300; model: keys })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QTest::qWait(50);
    QQuickItem* tab = f.item("keyCap0");
    QQuickItem* undo = f.item("keyCap1");
    ASSERT_TRUE(tab && undo);
    EXPECT_DOUBLE_EQ(tab->height(), undo->height());
    EXPECT_GT(undo->width(), tab->width());
    // The second explanation is compared with the first, narrower cap: explanations start to the
    // right of the caps. The y comparison then shows that rows follow the model's order.
    EXPECT_GT(f.item("keyExplanation1")->x(), tab->x() + tab->width());
    EXPECT_LT(tab->y(), undo->y());
}

TEST(TextControls, ScrolledAreaForwardsItsSignals)
{
    TextWindow f(R"(KwfTextAreaWithScroll { objectName: "scroll"; width: 200; height: 80; showBorder: true })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* scroll = f.item("scroll");
    // The keys have to go to the inner area, while the spies listen on the outer control. A count
    // of one therefore shows that the signal was passed on, and only once.
    QQuickItem* area = scroll->property("textArea").value<QQuickItem*>();
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->property("bottomPadding").toDouble(), 4.0);
    QSignalSpy entered(scroll, SIGNAL(enterPressed()));
    QSignalSpy canceled(scroll, SIGNAL(cancelPressed()));
    area->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_A);
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(canceled.count(), 1);
    // Only the start is compared, because Return has also put a line break after the "a".
    EXPECT_TRUE(scroll->property("text").toString().startsWith("a"));
}

// Each state is switched on while the earlier ones stay on, so every step shows which wins:
// hovered over rest, editing over hovered, error over editing.
TEST(TextControls, BackgroundLineAndBorderFollowTheInputsState)
{
    TextWindow f(R"(
        KwfTextBackground { objectName: "line"; width: 200; height: 40
                            backgroundStyle: KwfTextBackground.Style.UNDERLINE }
        KwfTextBackground { objectName: "box"; y: 100; width: 200; height: 40
                            backgroundStyle: KwfTextBackground.Style.BORDER }
        QtObject { objectName: "theme"; property color error: Theme.errorColor; property color editing: Theme.foregroundColor
                   property color hovered: Theme.foregroundLightColor; property color rest: Theme.inactiveColor })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* line = f.item("line");
    QQuickItem* underline = TextWindow::findItem(line, "underline");
    QObject* theme = f.find("theme");
    const auto colour = [&] { return underline->property("color").value<QColor>(); };
    // The line's lower edge lies 8 pixels above the control's: 40 - 8 = 32.
    EXPECT_DOUBLE_EQ(underline->y() + underline->height(), 40.0 - 8);
    EXPECT_DOUBLE_EQ(underline->height(), 1.0);
    EXPECT_EQ(colour(), theme->property("rest").value<QColor>());
    line->setProperty("hovered", true);
    // Hovering thickens the line from 1 to 2 pixels as well as changing its colour.
    EXPECT_DOUBLE_EQ(underline->height(), 2.0);
    EXPECT_EQ(colour(), theme->property("hovered").value<QColor>());
    line->setProperty("editing", true);
    EXPECT_EQ(colour(), theme->property("editing").value<QColor>());
    line->setProperty("error", true);
    EXPECT_EQ(colour(), theme->property("error").value<QColor>());
    // The border reaches 8 pixels above the control.
    QQuickItem* border = TextWindow::findItem(f.item("box"), "border");
    EXPECT_DOUBLE_EQ(border->y(), -8.0);
    // 40 pixels of control plus the 8 above it: from -8 the border ends at 40, exactly at the
    // control's lower edge.
    EXPECT_DOUBLE_EQ(border->height(), 48.0);
}
