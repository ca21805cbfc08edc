/*
 * Appends an outgoing message to the outbox as a frame. A closed session drops it, and an ordered
 * cut closes the session in its place.
 */
#include "devserver/core/Session.h"

#include "devserver/core/Realm.h"
#include "engine/base/Log.h"
#include "protocol/Frame.h"

namespace devserver {

void Session::sendBody(protocol::BodyView body) {
    if (m_closed)
        return;
    const protocol::MessageId id = protocol::messageId(body);
    if (realm.faults.takeCut(id))
        close();
    else if (!protocol::appendFrame(m_outbox, body))
        engine::logLine("devserver: message %u is too long for a frame", id);
}

} // namespace devserver
