/*
 * Finds the folder that holds the game's data and loads street names, prices and rents from it
 * into a GameState. Paths are made by plain joining, so a folder must end in '/' wherever it is
 * passed on. The rent table also serves as the mark of a data folder: DataFolder looks for it
 * beside the program before it tries the installed place. ReadBoardData runs the three loaders on
 * a state of its own and hands back just their tables.
 */
#include "DataFiles.h"

#include "IniFile.h"
#include "IoError.h"
#include "RentFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vakora {

std::string ExecutableFolder()
{
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            throw IoError::FromErrno(errno);
        // A result that fills the buffer may have been cut.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            // readlink writes no terminating zero; its result is the length.
            buffer.resize(static_cast<std::size_t>(n));
            break;
        }
        // A path of 300 bytes fills the first 256, so the second round asks again with 512 and
        // gets it whole.
        buffer.resize(buffer.size() * 2);
    }
    // The + 1 keeps the slash: "/opt/game/play" gives "/opt/game/".
    return buffer.substr(0, buffer.rfind('/') + 1);
}

std::string DataFolder(const std::string& programFolder)
{
    // Asks only whether the table exists. One that cannot be read still selects this folder, and
    // LoadRentTable then reports the error.
    if (::access((programFolder + RentTableFileName).c_str(), F_OK) == 0)
        return programFolder;
    // Lexically, so that messages show /usr/share/... and not /usr/bin/../share/...
    const std::string installed =
        std::filesystem::path(programFolder + InstalledDataFolder).lexically_normal().string();
    struct stat info {};
    if (::stat(installed.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return installed;
    return programFolder;
}

std::string DataFilePath(const std::string& name)
{
    return DataFolder(ExecutableFolder()) + name;
}

void LoadStreetNames(GameState& state, View* view, const std::string& folder)
{
    // One read of the file for all forty names.
    const IniDocument names = IniFile(folder + StreetNamesFileName).Read();
    for (int n = 1; n <= SquareCount; ++n) {
        state.StreetNames[n] = names.ReadString("names", "name" + std::to_string(n), "foutmelding");
        if (view)
            view->ShowStreetName(n, state.StreetNames[n]);
    }
}

void LoadStreetInfo(GameState& state, const std::string& folder)
{
    const IniDocument info = IniFile(folder + StreetInfoFileName).Read();
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string number = std::to_string(n);
        auto& street = state.StreetInfo[n];
        street.Price = info.ReadInteger("values", "street" + number, 0);
        street.HousePrice = info.ReadInteger("house", "price" + number, 0);
        street.MortgageValue = info.ReadInteger("hypo", "value" + number, 0);
    }
}

void LoadRentTable(GameState& state, const std::string& folder)
{
    const std::string path = folder + RentTableFileName;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw IoError::FromErrno(errno);

    // Read in blocks and stop at the 240th value: the rest is never needed.
    RentScanner scanner(false);
    // Kept until after the close, which may change errno; throwing inside the loop would leave the
    // file open.
    int readError = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readError = errno;
        // The length is tested first, since a negative n would turn into a huge size in the cast.
        if (n <= 0 || !scanner.Feed(std::string_view(buffer, static_cast<std::size_t>(n))))
            break;
    }
    ::close(fd);
    if (readError != 0)
        throw IoError::FromErrno(readError);
    scanner.Finish();

    const RentReadResult& read = scanner.Result();
    for (std::size_t i = 0; i < RentValueCount; ++i) {
        // Good values are stored before a bad one counts: with 13 read, squares 1 and 2 and the
        // first rent of square 3 are set, then i = 13 throws.
        if (i >= read.values.size() && read.bad)
            throw IoError(IoError::InvalidNumericInput);
        // Six rents to a square: i = 13 is square 3, column 1.
        const int square = static_cast<int>(i / 6) + 1;
        state.RentTable[square][i % 6] = i < read.values.size() ? read.values[i] : 0;
    }
}

BoardData ReadBoardData(const std::string& folder)
{
    GameState read;
    LoadRentTable(read, folder);
    LoadStreetNames(read, nullptr, folder);
    LoadStreetInfo(read, folder);
    return {read.StreetNames, read.StreetInfo, read.RentTable};
}

} // namespace vakora
