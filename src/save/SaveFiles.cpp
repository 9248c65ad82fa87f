/*
 * Moves saved games between disk and memory. Reading checks the kind and size of the file before
 * taking its bytes and hands them to ParseSavedGame; writing takes its text from SavedGameText.
 * Trouble with reading is told as a SaveError in Dutch, trouble with writing as an IoError.
 */
#include "SavedGame.h"

#include "FileIo.h"
#include "IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vakora {

namespace {


// The error number comes in as a value, so building the message cannot change it.
[[noreturn]] void CannotRead(const std::string& path, int err)
{
    if (err == ENOENT || err == ENOTDIR)
        throw SaveError(path + " bestaat niet");
    if (err == EACCES || err == EPERM)
        throw SaveError(path + " kan niet worden gelezen: geen toegang");
    throw SaveError(path + " kan niet worden gelezen");
}

[[noreturn]] void NotAGame(const std::string& path, const std::string& why)
{
    throw SaveError(path + " is geen bewaard spel: " + why);
}

// At most MaxSavedGameBytes of a plain file.
std::string ReadCapped(const std::string& path)
{
    // Not blocking, or opening a named pipe would wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        CannotRead(path, errno);
    struct stat info {};
    // Asks the open descriptor and not the path, so the answer is about the very file read below,
    // even when another takes its name meanwhile.
    if (::fstat(fd.Get(), &info) != 0)
        CannotRead(path, errno);
    if (S_ISDIR(info.st_mode))
        NotAGame(path, "het is een map");
    if (!S_ISREG(info.st_mode))
        NotAGame(path, "het is geen gewoon bestand");
    if (static_cast<std::uint64_t>(info.st_size) > MaxSavedGameBytes)
        NotAGame(path, "het bestand is te groot");

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        // A signal broke off the read before it gave any bytes, so it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CannotRead(path, errno);
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (bytes.size() > MaxSavedGameBytes)
            NotAGame(path, "het bestand is te groot");
    }
}

} // namespace

SavedGame ReadSavedGame(const std::string& path)
{
    return ParseSavedGame(ReadCapped(path), path);
}

void WriteSavedGame(const std::string& path, const SavedGame& game)
{
    // The file is written only once its folder is there; err keeps the first failure for the one
    // throw below.
    int err = MakeFolders(FolderOf(path), 0700);
    if (err == 0)
        err = ReplaceFile(path, SavedGameText(game));
    if (err != 0)
        throw IoError(IoError::FromErrno(err).Code(), "Unable to write to " + path);
}

} // namespace vakora
