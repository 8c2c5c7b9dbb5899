/*
 * Checks that paths converted from Boost and back come out in normalized form, with non-ASCII
 * UTF-8 bytes and drive prefixes intact.
 */
#include "sys/file/BoostPath.h"

#include <gtest/gtest.h>

using namespace kwarel::sys::file;

TEST(BoostPath, RoundTripsThroughTheGenericForm)
{
    const boost::filesystem::path boostPath("dir/./sub/../\xC3\xA9.tif");
    const Path path = toPath(boostPath);
    EXPECT_EQ(toUtf8String(path), "dir/\xC3\xA9.tif");
    EXPECT_EQ(toBoostPath(path).generic_string(), "dir/\xC3\xA9.tif");
    EXPECT_EQ(toPath(toBoostPath(toPath("C:\\x\\"))), toPath("C:/x"));
}
