#pragma once

#include <cerrno>
#include <string>

#include <unistd.h>

namespace vakora {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, so that an error on close is seen; returns 0 or errno.
    int Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The folder part of path, without its last '/'; "." when there is none.
std::string FolderOf(const std::string& path);

// The whole file into bytes; returns 0, or the errno value on failure.
int ReadWholeFile(const std::string& path, std::string& bytes);

// Puts bytes in place of the file's content so that a reader sees either the
// old content or the new, never a mix: the bytes go to a new file in the same
// folder, which then replaces the old one. An existing file keeps its
// permissions, and one this user may not write is left alone with the error
// that writing into it would give (EACCES, EROFS). Returns 0, or the errno value of the step that
// failed; then the old file is as it was and the new file is gone.
int ReplaceFile(const std::string& path, const std::string& bytes);

// Makes the folder and any missing folders above it with the given mode;
// folders that exist keep theirs. Returns 0, or the errno value.
int MakeFolders(const std::string& folder, unsigned mode);

} // namespace vakora
