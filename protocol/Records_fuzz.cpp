// libFuzzer entry over every generated protocol record: the first two bytes choose the record, the rest
// is unpacked into it and checked against the record rules (RecordCheck.h). Any disagreement aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto layouts = net::layout::Layouts_protocol();
    if (size < 2 || layouts.empty()) return 0;
    size_t index = (static_cast<size_t>(data[0]) << 8 | data[1]) % layouts.size();
    std::string fault = net::layout::CheckBytes(*layouts[index], std::span<const uint8_t>(data + 2, size - 2));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
