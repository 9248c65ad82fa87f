#include "XmppSession.h"

#include <gloox/dataform.h>
#include <gloox/delayeddelivery.h>
#include <gloox/error.h>
#include <gloox/message.h>

namespace vakora::net {

namespace {

// Sets a field of a room configuration form, adding it when the server left it out.
void SetField(gloox::DataForm& form, const std::string& name, const std::string& value)
{
    if (auto* field = form.field(name))
        field->setValue(value);
    else
        form.addField(gloox::DataFormField::TypeNone, name, value);
}

std::string RoomErrorText(gloox::StanzaError error)
{
    // ServiceUnavailable reads as "full" because that is how a room answers when it has reached
    // its limit of occupants.
    switch (error) {
    case gloox::StanzaErrorConflict:
        return "Deze naam is in de spelkamer al in gebruik";
    case gloox::StanzaErrorForbidden:
    case gloox::StanzaErrorNotAllowed:
    case gloox::StanzaErrorRegistrationRequired:
    case gloox::StanzaErrorNotAuthorized:
        return "Geen toegang tot de spelkamer";
    case gloox::StanzaErrorItemNotFound:
        return "Deze spelkamer bestaat niet (meer)";
    case gloox::StanzaErrorServiceUnavailable:
        return "De spelkamer is vol";
    default:
        return "De spelkamer is niet bereikbaar";
    }
}

// The room, with the errors it hands on sifted first: gloox takes any
// error from anyone in the room as the room's own.
class GameRoom final : public gloox::MUCRoom {
public:
    GameRoom(XmppSession& session, gloox::ClientBase* client, const gloox::JID& nick, gloox::MUCRoomHandler* handler,
             gloox::MUCRoomConfigHandler* configHandler)
        : MUCRoom(client, nick, handler, configHandler), session_(session)
    {
    }

    void handlePresence(const gloox::Presence& presence) override
    {
        if (presence.subtype() != gloox::Presence::Error || session_.RoomErrorCounts(presence))
            MUCRoom::handlePresence(presence);
    }

    void handleMessage(const gloox::Message& message, gloox::MessageSession* session) override
    {
        if (message.subtype() != gloox::Message::Error || session_.RoomErrorCounts(message))
            MUCRoom::handleMessage(message, session);
    }

private:
    XmppSession& session_;
};

} // namespace

bool XmppSession::RoomErrorCounts(const gloox::Stanza& stanza) const
{
    if (!inRoom_)
        return true;
    // Once in, the room itself says we are out of it only as the answer to
    // something we sent it; an occupant's error is an occupant's say.
    const gloox::Error* error = stanza.error();
    const gloox::StanzaError why = error ? error->error() : gloox::StanzaErrorUndefined;
    const bool fromRoom = stanza.from().resource().empty();
    if (fromRoom && (why == gloox::StanzaErrorNotAcceptable || why == gloox::StanzaErrorItemNotFound
                     || why == gloox::StanzaErrorGone))
        return true;
    dropped_.Line(stanza.from().full() + " error", "foutmelding van " + stanza.from().full() + " in de spelkamer genegeerd");
    return false;
}

void XmppSession::EnterRoom(const std::string& room, const std::string& nick, bool host, const std::string& password)
{
    if (room_) {
        LogLine("al in een spelkamer; " + room + " genegeerd");
        return;
    }
    const gloox::JID jid(room + "/" + nick);
    if (!jid || jid.username().empty() || jid.resource() != nick) {
        Fail(LinkError::Room, "Onjuist adres van de spelkamer");
        return;
    }
    hosting_ = host;
    ownNick_ = nick;
    roomPassword_ = password;
    gloox::MUCRoomHandler* handler = this;
    gloox::MUCRoomConfigHandler* configHandler = this;
    room_ = std::make_unique<GameRoom>(*this, client_.get(), jid, handler, configHandler);
    room_->setRequestHistory(0, gloox::MUCRoom::HistoryMaxStanzas);
    if (!password.empty())
        room_->setPassword(password);
    room_->join();
}

void XmppSession::SendToRoom(const std::string& body)
{
    // roomReady_ is set only after room_ was made, so this test also guards the pointer below.
    if (!roomReady_) {
        LogLine("nog niet in de spelkamer; bericht niet verstuurd");
        return;
    }
    room_->send(body);
}

// False keeps a new room locked until it is configured or cancelled.
bool XmppSession::handleMUCRoomCreation(gloox::MUCRoom*)
{
    // The host configures the new room itself (SelfPresence); a joiner
    // that made a room by entering it cancels it there.
    return false;
}

void XmppSession::handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                               const gloox::Presence& presence)
{
    const bool leaving = presence.subtype() == gloox::Presence::Unavailable;
    if (participant.flags & gloox::UserSelf) {
        SelfPresence(participant, leaving);
        return;
    }
    const std::string nick = participant.nick ? participant.nick->resource() : std::string();
    if (nick.empty())
        return;
    if (leaving && (participant.flags & gloox::UserNickChanged) && !participant.newNick.empty()) {
        // Still here under another name; the presence under the new one follows.
        const auto occupant = occupants_.find(nick);
        if (occupant == occupants_.end() || occupants_.contains(participant.newNick))
            return;
        LinkEvent renamed = OccupantEvent(LinkEventKind::OccupantJoined, occupant->second, participant.newNick);
        renamed.oldNick = nick;
        renamed.owner = participant.affiliation == gloox::AffiliationOwner;
        occupants_[participant.newNick] = occupant->second;
        occupants_.erase(nick);
        Tell(std::move(renamed));
        return;
    }
    if (leaving) {
        const auto occupant = occupants_.find(nick);
        if (occupant == occupants_.end())
            return;
        Tell(OccupantEvent(LinkEventKind::OccupantLeft, occupant->second, nick));
        occupants_.erase(occupant);
    } else if (!occupants_.contains(nick)) {
        const std::string from = participant.jid ? participant.jid->bare() : std::string();
        occupants_[nick] = from;
        LinkEvent joined = OccupantEvent(LinkEventKind::OccupantJoined, from, nick);
        joined.owner = participant.affiliation == gloox::AffiliationOwner;
        Tell(std::move(joined));
    }
}

void XmppSession::SelfPresence(const gloox::MUCRoomParticipant& participant, bool leaving)
{
    if (leaving) {
        if (participant.flags & gloox::UserNickChanged) {
            if (!participant.newNick.empty())
                ownNick_ = participant.newNick;
        } else if (inRoom_) {
            // Only the server speaks for us in the room: kicked, banned, or the room is gone.
            Fail(LinkError::Room, "De spelkamer is gesloten");
        }
        return;
    }
    if (inRoom_)
        return;
    inRoom_ = true;
    if (participant.nick)
        ownNick_ = participant.nick->resource();
    const bool madeNow = participant.flags & gloox::UserNewRoom;
    if (hosting_ && madeNow) {
        room_->requestRoomConfig();
    } else if (hosting_ && participant.affiliation != gloox::AffiliationOwner) {
        Fail(LinkError::Room, "Deze spelkamer is al in gebruik");
    } else if (!hosting_ && madeNow) {
        room_->cancelRoomCreation();
        Fail(LinkError::Room, "Deze spelkamer bestaat niet (meer)");
    } else {
        roomReady_ = true;
        Tell(MakeEvent(LinkEventKind::RoomJoined));
    }
}

void XmppSession::handleMUCConfigForm(gloox::MUCRoom* room, const gloox::DataForm& form)
{
    auto* answer = new gloox::DataForm(form);
    answer->setType(gloox::TypeSubmit);
    // Only who has the invitation enters, nobody finds the room in a list,
    // and only the host sees who the others really are: the joiners know
    // the host by its owner's standing and the invitation's address.
    SetField(*answer, "muc#roomconfig_whois", "moderators");
    SetField(*answer, "muc#roomconfig_membersonly", "0");
    SetField(*answer, "muc#roomconfig_persistentroom", "0");
    SetField(*answer, "muc#roomconfig_publicroom", "0");
    if (!roomPassword_.empty()) {
        SetField(*answer, "muc#roomconfig_passwordprotectedroom", "1");
        SetField(*answer, "muc#roomconfig_roomsecret", roomPassword_);
    }
    room->setRoomConfig(answer);
}

void XmppSession::handleMUCConfigResult(gloox::MUCRoom*, bool success, gloox::MUCOperation operation)
{
    if (operation != gloox::RequestRoomConfig && operation != gloox::SendRoomConfig)
        return;
    if (!success) {
        Fail(LinkError::Room, "De spelkamer kon niet worden ingesteld");
    } else if (operation == gloox::SendRoomConfig && !roomReady_) {
        roomReady_ = true;
        Tell(MakeEvent(LinkEventKind::RoomJoined));
    }
}

void XmppSession::handleMUCMessage(gloox::MUCRoom*, const gloox::Message& message, bool priv)
{
    const std::string nick = message.from().resource();
    // Old messages, the room's own notices and our own echo carry nothing new.
    if (priv || message.when() || nick.empty() || nick == ownNick_ || message.body().empty())
        return;
    const auto occupant = occupants_.find(nick);
    const std::string from = occupant == occupants_.end() ? std::string() : occupant->second;
    if (!AcceptBody(message.body(), from.empty() ? nick : from))
        return;
    Tell(MessageEvent(from, nick, message.body(), false));
}

void XmppSession::handleMUCError(gloox::MUCRoom*, gloox::StanzaError error)
{
    // Any error from the room ends the whole link, since it serves this one room.
    Fail(LinkError::Room, RoomErrorText(error));
}

} // namespace vakora::net
