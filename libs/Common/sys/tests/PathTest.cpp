/*
 * Fixes the text rules of Path, mostly with tables of input and expected output. toPath normalises
 * separators, dots and roots once, and joining, taking parents, splitting names and comparing all
 * start from that normalised text. Nearly everything is purely lexical and needs no existing
 * files; relativePath is the exception, as it may resolve relative inputs against the current
 * directory. The last test compares toPath with the standard library's own rule on 20,000
 * generated texts.
 */
#include "sys/file/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <unistd.h>

using namespace kwarel::sys::file;

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

std::string text(const Path& path) { return toUtf8String(path); }

} // namespace

TEST(PathNormalization, TableOfTexts)
{
    // A ".." cancels the name before it, is dropped at a root and is kept where a relative path
    // has nothing left to cancel: in "a/../../x" the first one removes a, the second stays, giving
    // "../x". A bare drive loses its separator, and the server name of a share cannot be climbed
    // past.
    const TextCase cases[] = {
        {"", ""},
        {".", "."},
        {"./a/b/", "a/b"},
        {"a\\b\\..\\c", "a/c"},
        {"a//b", "a/b"},
        {"a/..", "."},
        {"a/../", "."},
        {"../../x", "../../x"},
        {"a/../../x", "../x"},
        {"a/./b/./", "a/b"},
        {"a/b/../../..", ".."},
        {"/", "/"},
        {"//", "//"},
        {"/../a", "/a"},
        {"/..", "/"},
        {"/a/b/..", "/a"},
        {"/a/.", "/a"},
        {"C:\\data\\", "C:/data"},
        {"C:\\", "C:"},
        {"C:/x/../..", "C:"},
        {"C:..\\x", "C:../x"},
        {"c:\\Data\\.\\img.TIF", "c:/Data/img.TIF"},
        {"//server/share/", "//server/share"},
        {"\\\\server\\share\\dir\\..\\x", "//server/share/x"},
        {"//server", "//server"},
        {"//server/..", "//server"},
        {"///x", "//x"},
        {"a:b/c", "a:b/c"},
        {"\xC3\xA9t\xC3\xA9/\xF0\x9F\x8C\xBE.tif", "\xC3\xA9t\xC3\xA9/\xF0\x9F\x8C\xBE.tif"},
    };
    for (const TextCase& c : cases) {
        // Each input goes in both as a std::string and as a C string, so the two forms cannot
        // drift apart.
        EXPECT_EQ(text(toPath(std::string(c.input))), c.expected) << "input '" << c.input << "'";
        EXPECT_EQ(toUtf8String(toPath(c.input)), c.expected) << "input '" << c.input << "'";
    }
}

TEST(PathNormalization, IsIdempotent)
{
    // Normalised text is parsed again whenever it is stored and reread, so a second pass must
    // change nothing. The dot in "x." belongs to the name and is not a "." element.
    for (const char* input : {"./a/b/", "C:\\", "//server/share/", "../../x", "/a/./b/../c", "x."}) {
        const std::string once = text(toPath(input));
        EXPECT_EQ(text(toPath(once)), once) << input;
    }
}

TEST(PathConstruction, AllTextFormsGiveTheSamePath)
{
    const Path expected = toPath(std::string("dir/img.tif"));
    EXPECT_EQ(toPath("dir\\img.tif"), expected);
    EXPECT_EQ(toPath(u8"dir/./img.tif"), expected);
    EXPECT_EQ(toPath(std::u8string(u8"dir//img.tif")), expected);
    EXPECT_EQ(toPath(std::filesystem::path("dir/sub/../img.tif")), expected);
    EXPECT_EQ(toStdPath(expected), std::filesystem::path("dir/img.tif"));
    // A null pointer counts as empty text.
    EXPECT_EQ(toUtf8String(toPath(static_cast<const char*>(nullptr))), "");
}

TEST(PathConstruction, InvalidUtf8RaisesSystemError)
{
    // In turn: a byte that never occurs in UTF-8, a lead byte without its continuation, an encoded
    // surrogate and an overlong slash. They must raise rather than be replaced or passed on.
    for (const std::string& bad : {std::string("a\xFF" "b"), std::string("\xC3"), std::string("\xED\xA0\x80"),
                                  std::string("\xC0\xAF")}) {
        EXPECT_THROW(toPath(bad), std::system_error);
    }
}

TEST(PathConstruction, NativeStringIsTheUtf8Text)
{
    const Path path = toPath("C:\\My Data\\\xC3\xA9.tif");
    EXPECT_EQ(toUtf8String(path), "C:/My Data/\xC3\xA9.tif");
    EXPECT_EQ(toNativeString(toPath("/home/u/a b.tif")), "/home/u/a b.tif");
}

TEST(JoinPath, Table)
{
    struct Case {
        const char* base;
        const char* rel;
        const char* expected;
    };
    // A leading slash on the right side does not make it replace the base; a drive does. The
    // exception is a drive-relative text on the same drive, which is appended: "C:/a" and "C:b"
    // give "C:/a/b". A bare drive gets no separator, so "C:" and "x" give "C:x", and the outcome
    // is normalised again, as "a" with "../b" shows.
    const Case cases[] = {
        {"", "x", "x"},
        {"a", "b", "a/b"},
        {"a", "/b", "a/b"},
        {"a", "///b", "a/b"},
        {"data", "/images/a.tif", "data/images/a.tif"},
        {"/", "b", "/b"},
        {"/", "/b", "/b"},
        {"/", "C:/x", "C:/x"},
        {"a", "../b", "b"},
        {"a", "D:/x", "D:/x"},
        {"a", "D:x", "D:x"},
        {"C:/a", "C:b", "C:/a/b"},
        {"C:/a", "C:/b", "C:/b"},
        {"C:", "x", "C:x"},
        {"a", "", "a"},
        {".", "x", "x"},
        {"/data/project", "layers/ndvi.tif", "/data/project/layers/ndvi.tif"},
        {"//server/share", "x", "//server/share/x"},
        {"//server", "x", "//server/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(joinPath(toPath(c.base), toPath(c.rel))), c.expected) << c.base << " + " << c.rel;
}

TEST(ParentPath, Table)
{
    // Roots are their own parents, so a loop climbing upwards has to stop when the path no longer
    // changes, not when it becomes empty. The last element is dropped as text, even if it is "..":
    // the parent of "../.." is "..".
    const TextCase cases[] = {
        {"a", "."},        {"a/b", "a"},   {"/a", "/"},       {"/", "/"},           {"C:/a", "C:"},
        {"C:a", "C:"},     {"C:", "C:"},   {"..", "."},       {"../..", ".."},      {"//server/share", "//server"},
        {"//server", "//server"},          {"/a/b/c.tif", "/a/b"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(text(parentPath(toPath(c.input))), c.expected) << c.input;
    // An empty path stays empty, unlike a single name, whose parent is ".".
    EXPECT_EQ(toUtf8String(parentPath(Path())), "");
}

TEST(PathDecomposition, FilenameStemExtension)
{
    struct Case {
        const char* path;
        const char* filename;
        const char* stem;
        const char* extension;
    };
    // The last dot splits the name unless it is the first character, so ".hidden" has no extension
    // while "..x" splits into "." and ".x". A colon ends the extension but stays in the filename,
    // and roots such as "C:" or "//server" have no filename at all.
    const Case cases[] = {
        {"dir/img.tif", "img.tif", "img", ".tif"},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz"},
        {"a.b.c", "a.b.c", "a.b", ".c"},
        {"x.", "x.", "x", "."},
        {".hidden", ".hidden", ".hidden", ""},
        {"dir/.png", ".png", ".png", ""},
        {"..x", "..x", ".", ".x"},
        {"noext", "noext", "noext", ""},
        {"..", "..", "..", ""},
        {".", ".", ".", ""},
        {"/", "", "", ""},
        {"C:", "", "", ""},
        {"C:/", "", "", ""},
        {"C:img.tif", "img.tif", "img", ".tif"},
        {"//server", "", "", ""},
        {"//server/share", "share", "share", ""},
        {"a.txt:stream.bin", "a.txt:stream.bin", "a", ".txt"},
        {"dir.d/file", "file", "file", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const Path path = toPath(c.path);
        EXPECT_EQ(filename(path), c.filename) << c.path;
        EXPECT_EQ(stem(path), c.stem) << c.path;
        EXPECT_EQ(extension(path), c.extension) << c.path;
    }
}

TEST(PathDecomposition, WithoutExtension)
{
    // Only the last extension goes, "a/b.c.d" becoming "a/b.c", and a name that merely starts with
    // a dot is left whole.
    const TextCase cases[] = {
        {"dir/img.tif", "dir/img"},   {"img.tif", "img"},       {"/a.tif", "/a"},
        {"a/b.c.d", "a/b.c"},          {"a/.hidden", "a/.hidden"}, {"noext", "noext"},
        {"C:/a.tif", "C:/a"},          {"//s/share/a.tif", "//s/share/a"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(text(withoutExtension(toPath(c.input))), c.expected) << c.input;
}

TEST(RelativePath, SharedFolders)
{
    // The shared part is C:/data; one ".." leaves project, then the rest of the target follows.
    EXPECT_EQ(relativePath(toPath("C:/data/project"), toPath("C:/data/images/a.tif")), "../images/a.tif");
    // With nothing but the root in common, the target is returned whole instead of as "../b".
    EXPECT_EQ(relativePath(toPath("/a"), toPath("/b")), "/b");
    EXPECT_EQ(relativePath(toPath("/data/p"), toPath("/data/p/x/y.tif")), "x/y.tif");
    EXPECT_EQ(relativePath(toPath("/data/p/q"), toPath("/data/p")), "..");
    EXPECT_EQ(relativePath(toPath("/data/p"), toPath("/data/p")), ""); // nothing left to walk
    EXPECT_EQ(relativePath(toPath("x"), toPath("y")), "y"); // no common leading text
}

TEST(RelativePath, RelativeInputsAreResolvedAgainstTheCurrentDirectory)
{
    EXPECT_EQ(relativePath(toPath("work/a"), toPath("work/b/c.tif")), "../b/c.tif");
    // Texts without a common beginning are not compared through the file system at all.
    const std::string cwd = std::filesystem::current_path().string();
    // Resolved, both would lie under the same x folder, yet the target comes back as given because
    // the two texts begin differently.
    EXPECT_EQ(relativePath(toPath(cwd + "/x"), toPath("x/y")), "x/y");
    EXPECT_EQ(relativePath(toPath(cwd + "/x"), toPath(cwd + "/x/y")), "y");
}

TEST(PathComparison, EqualityComparesTheUtf8Texts)
{
    EXPECT_TRUE(toPath("a/b") == toPath("a\\b"));
    EXPECT_TRUE(toPath("x/./y/") == toPath("x\\y"));
    EXPECT_FALSE(toPath("a/B") == toPath("a/b")); // no case folding
}

TEST(PathComparison, WideTextComparesElementByElement)
{
    const Path path = toPath("C:/data/img.tif");
    EXPECT_TRUE(path == std::wstring(L"C:\\data\\img.tif"));
    EXPECT_TRUE(path == std::wstring(L"C:/data//img.tif"));
    // The wide text is not put through toPath's full normalisation: doubled separators are
    // ignored, but a closing one, which toPath would drop, makes the two differ.
    EXPECT_FALSE(path == std::wstring(L"C:/data/img.tif/"));
    EXPECT_FALSE(path == std::wstring(L"C:data/img.tif"));
    EXPECT_FALSE(path == std::wstring(L"C:/Data/img.tif"));
    EXPECT_TRUE(toPath("/\xC3\xA9") == std::wstring(L"/\u00E9"));
}

namespace {

// The normalisation written with the standard library's own lexical rule (POSIX grammar), valid
// for texts without drive letters or share roots.
std::string referenceNormalization(const std::string& text)
{
    if (text.empty())
        return text;
    std::string result = std::filesystem::path(text).lexically_normal().generic_string();
    // toPath keeps a double slash at the start, so it is put back where the standard rule reduced
    // it to one: "///x" turns into "/x" and then "//x".
    if (text.rfind("//", 0) == 0 && result.rfind("//", 0) != 0)
        result = "/" + result;
    if (result.rfind("./", 0) == 0)
        result.erase(0, 2);
    if (result.size() >= 2 && result.compare(result.size() - 2, 2, "/.") == 0 && result != "/.")
        result.resize(result.size() - 2);
    // The standard rule leaves a separator behind a folder, as in "a/b/.." giving "a/", where
    // toPath writes "a". The roots keep theirs, since it is all they consist of.
    if (!result.empty() && result.back() == '/' && result != "/" && result != "//")
        result.pop_back();
    return result;
}

} // namespace

TEST(PathNormalization, AgreesWithTheStandardLexicalRuleOnPosixTexts)
{
    // Deterministic texts built from the pieces that matter to the rule.
    const char* pieces[] = {"a", "bb", ".", "..", "/", "//", ".x"};
    // The fixed seed repeats the same texts on every run, so a failing input can be reproduced.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, the lowest one simply
        // alternating, so the upper half is used.
        return state >> 16;
    };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int count = 1 + static_cast<int>(next() % 7);
        for (int i = 0; i < count; ++i)
            text += pieces[next() % std::size(pieces)];
        // toPath will not climb above a server name, "//server/.." staying "//server", whereas the
        // standard rule treats that name as an ordinary folder.
        if (text.rfind("//", 0) == 0 && text.size() > 2 && text[2] != '/')
            continue; // a share root: the POSIX grammar has none
        ASSERT_EQ(toUtf8String(toPath(text)), referenceNormalization(text)) << "input '" << text << "'";
    }
}
