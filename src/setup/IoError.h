#pragma once

#include <stdexcept>
#include <string>

namespace vakora {

// An input/output failure as the player sees it: a short code and its text.
// The message box adds the full stop, so the texts carry none.
class IoError : public std::runtime_error {
public:
    static constexpr int FileNotFound = 2;
    static constexpr int InvalidFilename = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int InvalidNumericInput = 106;

    // The standard text for the code.
    explicit IoError(int code);
    IoError(int code, const std::string& text);

    // Maps an errno value onto the codes above. Any other errno value gets
    // its negative as the code, as the kernel reports it, so that EIO (5)
    // never reads as "File access denied".
    static IoError FromErrno(int err);

    int Code() const noexcept { return code_; }

private:
    int code_;
};

// "File not found" for 2 and so on; for a negative code the system's own
// text of that errno value, in English like the other texts (EIO gives
// "Input/output error"); "I/O error <code>" for the rest.
std::string IoErrorText(int code);

} // namespace vakora
