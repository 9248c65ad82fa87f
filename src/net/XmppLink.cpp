// The link as the sessions see it. Its connection comes from the module
// vakora-xmpp, loaded on the first link, so that a game at one window never
// loads gloox and GnuTLS; without the module the link fails at once.
#include "XmppLink.h"

#include "DataFiles.h"
#include "LinkEngine.h"
#include "LinkEvents.h"

#include <dlfcn.h>
#include <unistd.h>

#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace vakora::net {

namespace {

// A link whose module could not be loaded: it fails with the reason, once.
class MissingEngine final : public LinkEngine {
public:
    explicit MissingEngine(LinkEvent failure) : failure_(std::move(failure)) {}

    void EnterRoom(const std::string&, const std::string&, bool, const std::string&) override {}
    void SendToRoom(const std::string&) override {}
    void SendPrivate(const std::string&, const std::string&) override {}
    void Disconnect() override {}
    std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout) override
    {
        if (!failure_)
            std::this_thread::sleep_for(timeout); // as a link that is over: nothing more comes
        return std::exchange(failure_, std::nullopt);
    }

private:
    std::optional<LinkEvent> failure_;
};

// Where the module may be: beside the program (a build, a portable folder)
// or where an install keeps it.
std::vector<std::string> ModulePlaces(const LinkOptions& options)
{
    std::string folder = options.moduleFolder;
    if (folder.empty()) {
        try {
            folder = ExecutableFolder();
        } catch (const std::exception&) {
            return {};
        }
    }
    return {folder + LinkModuleFile, folder + "../" VAKORA_MODULE_DIR "/" + LinkModuleFile};
}

std::unique_ptr<LinkEngine> LoadEngine(const LinkOptions& options)
{
    using Make = LinkEngine* (*)(const LinkOptions&);
    std::string problem;
    for (const std::string& place : ModulePlaces(options)) {
        if (access(place.c_str(), F_OK) != 0)
            continue;
        // Never closed: the engines' code stays in use as long as they live.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto make = module ? reinterpret_cast<Make>(dlsym(module, LinkEngineMaker)) : nullptr;
        if (!make) {
            const char* why = dlerror(); // names the file
            problem = why ? why : place + ": no " + LinkEngineMaker;
            continue;
        }
        if (LinkEngine* engine = make(options))
            return std::unique_ptr<LinkEngine>(engine);
        problem = place + ": the link did not start";
    }
    std::string text = "Online spelen gaat niet: de netwerkmodule " + std::string(LinkModuleFile);
    if (problem.empty()) {
        text += " ontbreekt";
    } else {
        LogLine(problem);
        text += " werkt niet";
    }
    LogLine(options.address + ": " + text);
    // As a link that failed would tell it: as an event, woken for.
    auto missing = std::make_unique<MissingEngine>(Failure(LinkError::Other, text));
    if (options.eventQueued)
        options.eventQueued();
    return missing;
}

// Only a body the server will take goes out: one bad byte makes it close the stream.
bool Refused(const std::string& body)
{
    const BodyFault fault = CheckChatBody(body);
    if (fault == BodyFault::None)
        return false;
    LogLine("bericht niet verstuurd: " + std::string(BodyFaultText(fault)) + " (" + std::to_string(body.size())
        + " bytes)");
    return true;
}

} // namespace

XmppLink::XmppLink(LinkOptions options) : engine_(LoadEngine(options)) {}

XmppLink::~XmppLink() = default;

void XmppLink::CreateRoom(const std::string& room, const std::string& nick, const std::string& password)
{
    engine_->EnterRoom(room, nick, true, password);
}

void XmppLink::JoinRoom(const std::string& room, const std::string& nick, const std::string& password)
{
    engine_->EnterRoom(room, nick, false, password);
}

bool XmppLink::SendToRoom(const std::string& body)
{
    if (Refused(body))
        return false;
    engine_->SendToRoom(body);
    return true;
}

bool XmppLink::SendPrivate(const std::string& to, const std::string& body)
{
    if (Refused(body))
        return false;
    engine_->SendPrivate(to, body);
    return true;
}

void XmppLink::Disconnect()
{
    engine_->Disconnect();
}

std::optional<LinkEvent> XmppLink::Poll()
{
    return WaitFor(std::chrono::milliseconds(0));
}

std::optional<LinkEvent> XmppLink::WaitFor(std::chrono::milliseconds timeout)
{
    return engine_->WaitFor(timeout);
}

} // namespace vakora::net
