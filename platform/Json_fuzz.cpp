// libFuzzer entry over the readers of outside JSON (JsonFuzzCheck.h). Any broken rule aborts.

#include <cstddef>
#include <cstdint>

#include "platform/JsonFuzzTestUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WukGame::JsonFuzz::RunText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
