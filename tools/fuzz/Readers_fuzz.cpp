// libFuzzer entry over the readers of outside JSON (ReaderFuzzCheck.h). Any broken rule aborts.

#include <cstddef>
#include <cstdint>

#include "tools/fuzz/ReaderFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tools::Fuzz::RunJsonReaders(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
