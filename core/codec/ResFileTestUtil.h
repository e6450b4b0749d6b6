#pragma once

// The check of a table file the build wrote, for the tests of every library's sample tables (their
// programs link zlib).

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/ResBinReader.h"

namespace ProtoBase::testing {

// The rows read from `file`, written again by rowBytes (the generated writer), give the file's bytes
// after the head; the head holds version 1, the row count, and the length and CRC-32 of those bytes.
template <class T, class RowBytesFn>
void ExpectWriterFile(const std::vector<uint8_t>& file, const ResRowList<T>& rows, RowBytesFn rowBytes,
                      const std::string& name) {
    EXPECT_FALSE(rows.empty()) << name;
    std::vector<uint8_t> body;
    for (const auto& row : rows) {
        std::vector<uint8_t> bytes = rowBytes(*row);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    ASSERT_GE(file.size(), 20u) << name;
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 20, file.end()), body) << name;

    PbReadBuf buf(file.data(), static_cast<int32_t>(file.size()));
    std::optional<ResFileHead> head = ParseResFileHead(buf);
    ASSERT_TRUE(head) << name;
    EXPECT_EQ(head->len, body.size()) << name;
    EXPECT_EQ(head->version, 1u) << name;
    EXPECT_EQ(head->resnum, rows.size()) << name;
    EXPECT_EQ(head->crc32, crc32(0L, body.data(), static_cast<uInt>(body.size()))) << name;
}

}  // namespace ProtoBase::testing
