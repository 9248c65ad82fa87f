/*
 * Gives failures a code and a player-readable text, with the two kept in step through IoErrorText.
 * FromErrno folds several errno values into a few positive codes and negates the rest; IoErrorText
 * turns the sign back to look up the system's text.
 */
#include "IoError.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace vakora {

namespace {
// The text of an errno value whatever the player's locale.
std::string SystemText(int err)
{
    // Created at the first call and kept, so later calls reuse it and the process's own locale is
    // left alone.
    static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // Without that locale the text shows the negated code: EIO gives "I/O error -5".
    if (plain == locale_t{})
        return "I/O error " + std::to_string(-err);
    return ::strerror_l(err, plain);
}
} // namespace

std::string IoErrorText(int code)
{
    switch (code) {
    case IoError::FileNotFound:
        return "File not found";
    case IoError::InvalidFilename:
        return "Invalid filename";
    case IoError::TooManyOpenFiles:
        return "Too many open files";
    case IoError::AccessDenied:
        return "File access denied";
    case IoError::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return code < 0 ? SystemText(-code) : "I/O error " + std::to_string(code);
    }
}

IoError::IoError(int code) : IoError(code, IoErrorText(code)) {}

IoError::IoError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

IoError IoError::FromErrno(int err)
{
    switch (err) {
    case ENOENT:
        return IoError(FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
        return IoError(InvalidFilename);
    case EMFILE:
    case ENFILE:
        return IoError(TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
        return IoError(AccessDenied);
    default:
        return IoError(-err);
    }
}

} // namespace vakora
