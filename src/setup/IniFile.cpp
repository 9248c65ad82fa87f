/*
 * Gets and sets single settings by working on the whole text of the file: a read loads and parses
 * it anew, and a write loads it, changes one value and replaces the file. No text is kept between
 * calls, so each write starts from what the disk then holds. Both go through ReadCurrent, whose
 * error a write heeds and a read drops.
 */
#include "IniFile.h"

#include "FileIo.h"
#include "IoError.h"

#include <cerrno>
#include <filesystem>

namespace vakora {

namespace {

std::string AbsolutePath(const std::string& path)
{
    // Made absolute once, at construction, so a later change of working directory does not move
    // the file.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// A link is followed, so that the write lands in the file it points at.
std::string WriteTarget(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    // A link whose target is missing has no canonical form; path itself is then the target.
    const auto target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

} // namespace

IniFile::IniFile(const std::string& path, const std::string& fallback)
    : path_(AbsolutePath(path)), fallback_(fallback)
{
}

int IniFile::ReadCurrent(std::string& text) const
{
    const int err = ReadWholeFile(path_, text);
    // Only a missing file leads on to the fallback; EACCES, say, goes back to the caller and stops
    // a write.
    if (err != ENOENT)
        return err;
    if (fallback_.empty() || ReadWholeFile(fallback_, text) != 0)
        text.clear();
    return 0;
}

IniDocument IniFile::Read() const
{
    std::string text;
    ReadCurrent(text);
    return IniDocument::Parse(text);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    return Read().ReadString(section, key, fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const
{
    return Read().ReadInteger(section, key, fallback);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string target = WriteTarget(path_);
    std::string old;
    // Writing over a file we could not read would lose its other keys.
    int err = ReadCurrent(old);
    // Each step runs only while err is 0, so the first failure is the one thrown.
    if (err == 0)
        err = MakeFolders(FolderOf(target), 0700);
    if (err == 0)
        err = ReplaceFile(target, WithIniValue(old, section, key, value));
    if (err != 0)
        throw IoError(IoError::FromErrno(err).Code(), "Unable to write to " + path_);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

} // namespace vakora
