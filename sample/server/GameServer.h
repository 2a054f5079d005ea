#pragma once

#include <atomic>

/// Holds one conversation of the sample's game server. It speaks the client's frames: a base-128
/// length of what follows, a 2-byte big-endian message id, and the message's protocol-buffers body.
/// `travellers` counts the conversations under way.
void ConverseAsGameServer(int socket, std::atomic<int>& travellers);
