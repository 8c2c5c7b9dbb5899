// The library's dynamic symbol table, as the program binds it: read with nm -D and c++filt.

#include "geogestures/GeoGestures.h"
#include "geogestures/QQuickGeoMapGestureArea.h"

#include "testing/Command.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// Asks the dynamic loader which file holds the address of validateTouchAngleForTilting, so the
// symbols read later are those of the library this process really runs with. An empty string means
// the address could not be resolved.
std::string libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&validateTouchAngleForTilting), &info) == 0 || !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Demangled names of the defined dynamic symbols (functions and data).
std::set<std::string> exportedSymbols(const std::string& library)
{
    // --defined-only drops the symbols the library merely imports; without it the "nothing else"
    // check would trip over each Qt function it calls.
    const auto out = tillora::testing::runCommandChecked("nm -D --defined-only '" + library + "' | c++filt");
    std::set<std::string> names;
    if (!out)
        return names;
    std::istringstream lines(*out);
    std::string line;
    while (std::getline(lines, line)) {
        // "<address> <type> <name>"
        const auto first = line.find(' ');
        // In "1a2b T foo(int)" the first space is at 4, the type letter at 5 and the name at 7,
        // hence the offset of 3. Only the first space is searched for, so names with spaces of
        // their own stay whole. Shorter lines are skipped.
        if (first == std::string::npos || first + 3 > line.size())
            continue;
        names.insert(line.substr(first + 3));
    }
    return names;
}

} // namespace

TEST(GeoGesturesExports, TheProgramsImportsAreThere)
{
    if (!tillora::testing::hasCommand("nm") || !tillora::testing::hasCommand("c++filt"))
        GTEST_SKIP() << "binutils missing";
    const std::string library = libraryPath();
    // Had the functions been linked into the test program itself, the path would name that program
    // and its symbols would be checked instead.
    ASSERT_NE(library.find("libGeoGestures"), std::string::npos) << library;
    const std::set<std::string> names = exportedSymbols(library);
    ASSERT_FALSE(names.empty());
    const std::string c = "QQuickGeoMapGestureArea::";
    // Whole demangled signatures are compared, so a changed parameter type or a lost const fails
    // here as surely as a missing function.
    const std::string imports[] = {
        c + "QQuickGeoMapGestureArea(MapView*, QQuickItem*)",
        c + "~QQuickGeoMapGestureArea()",
        c + "staticMetaObject",
        c + "metaObject() const",
        c + "qt_metacast(char const*)",
        c + "qt_metacall(QMetaObject::Call, int, void**)",
        c + "mousePressEvent(QMouseEvent*)",
        c + "mouseMoveEvent(QMouseEvent*)",
        c + "mouseReleaseEvent(QMouseEvent*)",
        c + "mouseDoubleClickEvent(QMouseEvent*)",
        c + "mouseUngrabEvent()",
        c + "touchEvent(QTouchEvent*)",
        c + "touchUngrabEvent()",
        c + "wheelEvent(QWheelEvent*)",
        c + "hoverMoveEvent(QHoverEvent*)",
        c + "panStarted()",
        c + "panFinished()",
        c + "doubleClicked(QPoint, Qt::MouseButton)",
        c + "positionChanged(QPointF)",
        c + "hoverEnabledChanged()",
        c + "setAcceptedGestures(QFlags<QQuickGeoMapGestureArea::GeoMapGesture>)",
        c + "setEnabled(bool)",
        c + "isPanActive() const",
        c + "hoverEnabled() const",
        c + "setHoverEnabled(bool)",
    };
    for (const std::string& name : imports)
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_TRUE(names.count("createTouchPointFromMouseEvent(QMouseEvent*, QEventPoint::State)"));
    EXPECT_TRUE(names.count("validateTouchAngleForTilting(double)"));
    EXPECT_TRUE(names.count("QGeoMapPinchEvent::staticMetaObject"));

    // Nothing else: no map-view, Qt or standard-library symbol is re-exported.
    const std::string allowed[] = {"QQuickGeoMapGestureArea::", "QGeoMapPinchEvent::",
                                   "non-virtual thunk to QQuickGeoMapGestureArea::",
                                   "vtable for Q", "typeinfo for Q", "typeinfo name for Q",
                                   "createTouchPointFromMouseEvent(", "validateTouchAngleForTilting("};
    // rfind with position 0 can match only at the start of the name, which makes it a "starts
    // with" test.
    for (const std::string& name : names) {
        bool ok = name.rfind("GEOGESTURES", 0) == 0; // the version node
        for (const std::string& prefix : allowed)
            ok = ok || name.rfind(prefix, 0) == 0;
        // The prefixes "vtable for Q" and "typeinfo for Q" would also let "vtable for QObject"
        // through. For these names the earlier verdict is therefore replaced, and the name must
        // contain one of the library's two classes.
        if (name.rfind("vtable for ", 0) == 0 || name.rfind("typeinfo", 0) == 0)
            ok = name.find("QQuickGeoMapGestureArea") != std::string::npos ||
                 name.find("QGeoMapPinchEvent") != std::string::npos;
        EXPECT_TRUE(ok) << "exported: " << name;
    }
}
