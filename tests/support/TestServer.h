#pragma once

#include "XmppLink.h"

#include <fstream>
#include <string>

// The Prosody that CTest starts for the network tests (prosody-start.sh).
// A test target that includes this defines VAKORA_PROSODY_DIR.
namespace vakora::net::testserver {

inline int Port()
{
    std::ifstream file(VAKORA_PROSODY_DIR "/port");
    int port = 0;
    file >> port;
    return port;
}

// "127.0.0.1:PORT", as --server and LinkOptions::server take it.
inline std::string Address() { return "127.0.0.1:" + std::to_string(Port()); }

// The server's accounts have the password <name>pw.
inline LinkOptions Account(const std::string& name, const std::string& domain = "localhost")
{
    LinkOptions options;
    options.address = name + "@" + domain;
    options.password = name + "pw";
    options.server = Address();
    return options;
}

} // namespace vakora::net::testserver
