#pragma once

#include <cstdint>
#include <string>

namespace WukGame {

// Settings of one connection.
struct NetClientConfig {
    // The network client's encryption buffer and, over TCP, the send ring.
    int32_t m_sendBuffSize = 102400;
    // The network client's packet buffer and, over TCP, the receive ring.
    int32_t m_recvBuffSize = 102400;
    // Seconds per connect attempt.
    int32_t connTimeout = 5;
    // Connect attempts in all.
    int32_t connRetryMaxNum = 3;
    // The key text of full packages until one is set.
    std::string encKey;
};

}  // namespace WukGame
