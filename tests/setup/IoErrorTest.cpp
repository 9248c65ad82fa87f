#include "IoError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace vakora {
namespace {

TEST(IoErrorTest, StandardTexts)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {106, "Invalid numeric input"},
        {28, "I/O error 28"},
        {0, "I/O error 0"},
    };
    for (const auto& c : cases) {
        const IoError error(c.code);
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_STREQ(error.what(), c.text) << c.code;
    }
}

TEST(IoErrorTest, FromErrno)
{
    const struct {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENFILE, 4},
        {EACCES, 5}, {EPERM, 5},   {EISDIR, 5},       {ENOSPC, ENOSPC}, {EROFS, EROFS},
    };
    for (const auto& c : cases) {
        const IoError error = IoError::FromErrno(c.err);
        EXPECT_EQ(error.Code(), c.code) << "errno " << c.err;
        EXPECT_EQ(error.what(), IoErrorText(c.code));
    }
}

} // namespace
} // namespace vakora
