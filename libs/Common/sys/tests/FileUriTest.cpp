/*
 * Pins down how file URIs turn into paths and back. parseFileUri yields a result holding either a
 * path with an optional page or a UriParseError, and two tables fix both outcomes. pathFromFileUri
 * narrows that to URIs without a page, and percentEncode and percentDecode are tested as inverses.
 * toFileUri resolves rooted paths on disk, so its round trip through parseFileUri uses a real
 * folder reached over a symbolic link.
 */
#include "sys/file/FileUri.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kwarel::sys::file;
namespace outcome = boost::outcome_v2;

namespace {

struct ParseCase {
    const char* uri;
    const char* path;
    std::optional<std::uint32_t> page;
};

} // namespace

TEST(ParseFileUri, PathsAndPages)
{
    // The slash before a drive letter is dropped, the one before /home stays, and a host other
    // than localhost becomes a share root. A percent sign too close to the end to form an escape
    // stays literal, as in a%4, while a plus sign decodes to a space.
    const ParseCase cases[] = {
        {"file:///C:/Data/a%20b.tif", "C:/Data/a b.tif", std::nullopt},
        {"file://localhost/C:/x", "C:/x", std::nullopt},
        {"file:///home/x", "/home/x", std::nullopt},
        {"file://localhost/home/x", "/home/x", std::nullopt},
        {"file://server/share/x", "//server/share/x", std::nullopt},
        {"file:///C:/x.pdf#page=3", "C:/x.pdf", 3u},
        {"file:///C:/x.pdf#zoom=2&page=7", "C:/x.pdf", 7u},
        {"file:///C:/x.pdf#", "C:/x.pdf", std::nullopt},
        {"file:///C:/x.pdf#page=4294967295", "C:/x.pdf", 4294967295u},
        {"C:/x#page=2", "C:/x", 2u},
        {"C:/x#page=&page=12x", "C:/x", 12u}, // the first "page=" with digits counts
        {"C:/x#pagepage=0005", "C:/x", 5u},
        {"rel/a%20b.tif", "rel/a b.tif", std::nullopt},
        {"a%4", "a%4", std::nullopt},
        {"a+b", "a b", std::nullopt},
        {"dir/%23hash.tif", "dir/#hash.tif", std::nullopt},
        {"file:///%C3%A9t%C3%A9.tif", "/\xC3\xA9t\xC3\xA9.tif", std::nullopt},
        {"file://", "", std::nullopt},
        {"file://localhost", "", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        const FileUriResult result = parseFileUri(c.uri);
        ASSERT_TRUE(result.has_value()) << c.uri;
        EXPECT_EQ(toUtf8String(result.value().path), c.path) << c.uri;
        EXPECT_EQ(result.value().page, c.page) << c.uri;
    }
}

TEST(ParseFileUri, ErrorsAreValues)
{
    struct Case {
        const char* uri;
        UriParseError error;
    };
    const Case cases[] = {
        {"file:///C:/x.pdf#top", UriParseError::InvalidFragment},
        {"abc://x/y", UriParseError::UnsupportedScheme},
        {"FILE:///x", UriParseError::UnsupportedScheme},
        {"http://host/x.tif", UriParseError::UnsupportedScheme},
        // Malformed input that must not escape as an exception.
        {"file:///x.pdf#page=4294967296", UriParseError::InvalidPageNumber},
        {"file:///x.pdf#page=99999999999999999999999", UriParseError::InvalidPageNumber},
        {"file:///x.pdf#page=", UriParseError::InvalidFragment},
        {"file:///x.pdf#page=-1", UriParseError::InvalidFragment},
        {"file:///C:/a%G4.tif", UriParseError::InvalidPercentEncoding},
        {"file:///C:/a%4G.tif", UriParseError::InvalidPercentEncoding},
        {"file:///C:/a% 4.tif", UriParseError::InvalidPercentEncoding},
        {"file:///C:/a%FF.tif", UriParseError::InvalidPercentEncoding}, // decodes to invalid UTF-8
    };
    for (const Case& c : cases) {
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its
        // own, and the checks below still need the result.
        FileUriResult result(UriParseError::UnsupportedScheme);
        ASSERT_NO_THROW(result = parseFileUri(c.uri)) << c.uri;
        ASSERT_TRUE(result.has_error()) << c.uri;
        EXPECT_EQ(result.error(), c.error) << c.uri;
    }
}

TEST(ParseFileUri, AVeryLongPageNumberIsAnErrorValueNotACrash)
{
    // Scanned in one pass: 30,000 digits once overflowed the stack of a recursive matcher.
    for (const std::size_t digits : {std::size_t{30000}, std::size_t{1} << 20}) {
        // Ten sevens, 7777777777, already exceed the 32-bit maximum of 4294967295, so both lengths
        // must end as a range error however many digits follow.
        const FileUriResult result = parseFileUri("file:///x.tif#page=" + std::string(digits, '7'));
        ASSERT_TRUE(result.has_error());
        EXPECT_EQ(result.error(), UriParseError::InvalidPageNumber);
    }
    // Each of the 1,048,576 leading letters could be the start of "page=", so the search has to
    // move on after every failed match and still find the 9 at the end.
    const FileUriResult longFragment = parseFileUri("file:///x.tif#" + std::string(1 << 20, 'p') + "page=9");
    ASSERT_TRUE(longFragment.has_value());
    EXPECT_EQ(longFragment.value().page, 9u);
}

TEST(ParseFileUri, ReadingTheValueOfAnErrorRaisesWithTheError)
{
    const FileUriResult result = parseFileUri("abc://x/y");
    // Caught by hand rather than with EXPECT_THROW, so that the error carried inside the exception
    // can be compared too.
    try {
        (void)result.value();
        ADD_FAILURE() << "no exception";
    } catch (const outcome::bad_result_access_with<UriParseError>& error) {
        EXPECT_EQ(error.error(), UriParseError::UnsupportedScheme);
    }
}

TEST(PathFromFileUri, OnlyPagelessUrisGiveAPath)
{
    // This URI parses without error; it gives no path because the page would otherwise be lost
    // silently.
    EXPECT_FALSE(pathFromFileUri("file:///C:/x.pdf#page=1").has_value());
    ASSERT_TRUE(pathFromFileUri("file:///C:/x.pdf").has_value());
    EXPECT_EQ(toUtf8String(*pathFromFileUri("file:///C:/x.pdf")), "C:/x.pdf");
    EXPECT_FALSE(pathFromFileUri("abc://x").has_value());
    EXPECT_FALSE(pathFromFileUri("file:///a%ZZ").has_value());
}

TEST(PercentCoding, EncodeKeepsUnreservedAndPathCharacters)
{
    EXPECT_EQ(percentEncode("Az09-._~/:"), "Az09-._~/:");
    // The plus sign has to be escaped because decoding reads a bare one as a space: without %2B,
    // "d+e" would come back as "d e".
    EXPECT_EQ(percentEncode("a b#c%d+e?"), "a%20b%23c%25d%2Be%3F");
    EXPECT_EQ(percentEncode("\xC3\xA9"), "%C3%A9");
    // Built by length, since a literal holding just a zero byte would convert to an empty string.
    EXPECT_EQ(percentEncode(std::string(1, '\0')), "%00");
}

TEST(PercentCoding, DecodeInvertsEncode)
{
    const std::string original = "C:/Dossier d'\xC3\xA9t\xC3\xA9/+plan #1 100%.tif";
    EXPECT_EQ(percentDecode(percentEncode(original)), original);
    EXPECT_EQ(percentDecode("%2b%2B"), "++");
    // An escape cut off by the end of the text is kept as written, but one with two characters
    // that are not hex digits raises.
    EXPECT_EQ(percentDecode("100%"), "100%");
    EXPECT_EQ(percentDecode("%4"), "%4");
    EXPECT_THROW(percentDecode("%zz!"), InvalidPercentEscape);
}

TEST(ToFileUri, WindowsAndShareShapes)
{
    EXPECT_EQ(toFileUri(toPath("C:/My Data/a.tif"), 5u), "file:///C:/My%20Data/a.tif#page=5");
    EXPECT_EQ(toFileUri(toPath("//server/share/a.tif")), "file://server/share/a.tif");
    EXPECT_EQ(toFileUri(toPath("rel/a b.tif")), "rel/a%20b.tif");
    // Page 0 is still written: what counts is whether a page was given, not whether it is nonzero.
    EXPECT_EQ(toFileUri(toPath("rel/a.pdf"), 0u), "rel/a.pdf#page=0");
}

TEST(ToFileUri, RootedPathsAreSpelledAsOnDiskAndRoundTrip)
{
    tillora::testing::TempDir dir;
    // The literal is split because a hex escape takes every hex digit that follows, and the "e" of
    // "el" would become part of it.
    const std::filesystem::path real = dir.writeFile("r\xC3\xA9" "el/doc #1.pdf", "x");
    std::filesystem::create_directory_symlink(real.parent_path(), dir / "alias");
    const Path viaLink = toPath(dir.path().string() + "/alias/doc #1.pdf");
    // Resolved here as well, because the temporary folder may itself be reached through a link.
    const std::string canonical = std::filesystem::canonical(real).string();

    const std::string uri = toFileUri(viaLink, 2u);
    // The canonical path brings its own leading slash, which makes the usual three. The # in the
    // file name turns into %23, so the page marker stays the only bare # in the URI.
    EXPECT_EQ(uri, "file://" + percentEncode(canonical) + "#page=2");

    const FileUriResult parsed = parseFileUri(uri);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(toUtf8String(parsed.value().path), canonical);
    EXPECT_EQ(parsed.value().page, 2u);

    // A file that does not exist yet keeps its missing tail as written.
    const std::string missing = canonical + ".missing/x.tif";
    EXPECT_EQ(toFileUri(toPath(missing)), "file://" + percentEncode(missing));
}
