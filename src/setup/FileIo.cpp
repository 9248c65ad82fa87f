/*
 * Reads and replaces whole files and makes folders, reporting failure as an errno value instead of
 * throwing. ReplaceFile writes a temporary file beside the target, gives it the old permissions,
 * flushes and closes it, and only then renames it over the target. That order is what keeps a
 * half-written file from appearing under the real name.
 */
#include "FileIo.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vakora {

namespace {


int WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Opens a file of a name nobody else uses, beside path.
int CreateTemporary(const std::string& path, std::string& tempPath)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
        // O_EXCL makes open fail on a name that exists instead of reusing that file. Only that
        // error leads to another name; after 100 tries errno still holds EEXIST for the caller.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

int WriteTemporary(int fd, const std::string& path, const std::string& bytes)
{
    struct stat old {};
    // When path does not exist yet, stat fails and the temporary keeps the mode it was created
    // with.
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        return errno;
    if (const int err = WriteAll(fd, bytes))
        return err;
    // On disk before the rename, or a crash could leave an empty file behind.
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/file" the slash is the folder itself and must stay.
    return slash == 0 ? "/" : path.substr(0, slash);
}

int ReadWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            // A failure halfway must not leave part of the file for the caller to use.
            bytes.clear();
            return err;
        }
        if (n == 0)
            return 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

int ReplaceFile(const std::string& path, const std::string& bytes)
{
    // The rename would pass over the file's own write protection.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return errno;

    std::string tempPath;
    FileDescriptor fd(CreateTemporary(path, tempPath));
    if (fd.Get() < 0)
        return errno;

    int err = WriteTemporary(fd.Get(), path, bytes);
    // The close runs even after a failed write, but its error counts only when there was none
    // before.
    if (const int closeErr = fd.Close(); err == 0)
        err = closeErr;
    if (err == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(tempPath.c_str());
        return err;
    }

    // Best effort: makes the rename itself survive a crash.
    FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
    return 0;
}

int MakeFolders(const std::string& folder, unsigned mode)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const std::string parent = FolderOf(folder);
    // Ends the recursion: "/" is its own parent, and a relative path such as "a/b" goes up to "a"
    // and stops at ".".
    if (parent != folder && parent != ".") {
        if (const int err = MakeFolders(parent, mode))
            return err;
    }
    // EEXIST is accepted because the folder may have been made by another process since the stat
    // above.
    if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

} // namespace vakora
