// libFuzzer entry over the receive pump of the network client: framing, CRC and both ciphers, with the
// server closing after its last byte (NetClientFuzzCheck.h). Any broken rule aborts.

#include <cstddef>
#include <cstdint>

#include "net/client/NetClientFuzzTestUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WukGame::FuzzCheck::RunInput(data, size);
    return 0;
}
