#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace vakora {

// An output stream onto stdout or stderr, for the commands that print. The
// program includes no <iostream>: anywhere it is included, every start sets
// up the standard streams and their locale, some 300 KB that a game at one
// window never uses. What is written goes through the C stream, unbuffered
// here, so it keeps its order with other output there.
class StdioStream final : public std::ostream {
public:
    explicit StdioStream(std::FILE* file) : std::ostream(nullptr), buffer_(file) { rdbuf(&buffer_); }

private:
    class Buffer final : public std::streambuf {
    public:
        explicit Buffer(std::FILE* file) : file_(file) {}

    protected:
        int_type overflow(int_type c) override
        {
            if (traits_type::eq_int_type(c, traits_type::eof()))
                return traits_type::not_eof(c);
            return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
        }
        int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

    private:
        std::FILE* file_;
    };

    Buffer buffer_;
};

} // namespace vakora
