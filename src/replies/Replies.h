// Puts this layer to work: the decoders of all six servers, the HTTP replies, the timed events and the logout reset.
#pragma once

namespace game {

struct ReplyTables;

const ReplyTables& replyTables();
void installReplies();

} // namespace game
