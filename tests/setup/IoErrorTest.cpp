/*
 * Checks the numbers and texts of IoError, both built from one of the game's codes and translated
 * from the system's errno. A few errno values map to the game's codes; the others are kept as
 * negative numbers, so the two ranges cannot meet. The last test sweeps a range of errno values to
 * hold that rule for numbers the tables do not list.
 */
#include "IoError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>

namespace vakora {
namespace {

TEST(IoErrorTest, StandardTexts)
{
    // A code without a text of its own, such as 28 or 0, is shown by its number.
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
    // Negating keeps equal numbers apart. ESRCH is 3 on Linux, which is also the game's code for
    // an invalid filename; as -3 it reads "No such process".
    const struct {
        int err;
        int code;
        const char* text;
    } cases[] = {
        {ENOENT, 2, "File not found"},
        {ENOTDIR, 3, "Invalid filename"},
        {ENAMETOOLONG, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"},
        {ENFILE, 4, "Too many open files"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EISDIR, 5, "File access denied"},
        // Numbers the game does not map get the system's text, whichever of
        // the game's own codes their number happens to equal.
        {EIO, -EIO, "Input/output error"},
        {ESRCH, -ESRCH, "No such process"},
        {EINTR, -EINTR, "Interrupted system call"},
        {ENOSPC, -ENOSPC, "No space left on device"},
        {EROFS, -EROFS, "Read-only file system"},
        {EFBIG, -EFBIG, "File too large"},
        {ELOOP, -ELOOP, "Too many levels of symbolic links"},
        {EDQUOT, -EDQUOT, "Disk quota exceeded"},
        {106, -106, "Transport endpoint is already connected"},
        {9999, -9999, "Unknown error 9999"},
    };
    for (const auto& c : cases) {
        const IoError error = IoError::FromErrno(c.err);
        EXPECT_EQ(error.Code(), c.code) << "errno " << c.err;
        EXPECT_STREQ(error.what(), c.text) << "errno " << c.err;
        // The code alone is enough to get the text back, also for a negated errno.
        EXPECT_EQ(error.what(), IoErrorText(c.code)) << "errno " << c.err;
    }
}

TEST(IoErrorTest, NoOtherErrnoReadsAsOneOfTheGamesCodes)
{
    // Held as std::string so that the search below compares characters and not pointers.
    const std::string own[] = {"File not found", "Invalid filename", "Too many open files", "File access denied",
                                    "Invalid numeric input"};
    // Must list the errno values that map to the game's codes. One added to the mapping but not
    // here fails the sweep, because its code is not negative.
    const int mapped[] = {ENOENT, ENOTDIR, ENAMETOOLONG, EMFILE, ENFILE, EACCES, EPERM, EISDIR};
    for (int err = 1; err < 200; ++err) {
        if (std::find(std::begin(mapped), std::end(mapped), err) != std::end(mapped))
            continue;
        const IoError error = IoError::FromErrno(err);
        EXPECT_LT(error.Code(), 0) << "errno " << err;
        // The system's wording must differ from the game's too, or a player could not tell the two
        // kinds of error apart by the text.
        EXPECT_EQ(std::find(std::begin(own), std::end(own), error.what()), std::end(own))
            << "errno " << err << " reads " << error.what();
    }
}

} // namespace
} // namespace vakora
