/*
 * Checks a table file's head, detects rows cut off by the end of the data, words the failures and
 * joins composite keys. ReadHead must succeed before rows are read, since it leaves the shared
 * buffer on the first row and stores the row count. ReadRow then advances that buffer and calls
 * CheckRowWhole only near the end. Each failure sets both the detailed error and the fixed line.
 */
#include "core/codec/ResBinReader.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/codec/PbError.h"

namespace ProtoBase {

std::optional<ResFileHead> ParseResFileHead(PbReadBuf& buffer) {
    // Needed up front because the codec reads missing numbers as 0 with success.
    if (buffer.getLeftSize() < ResFileHead::kSize) return std::nullopt;
    ResFileHead head;
    buffer.readUInt32(head.tag);
    buffer.readUInt32(head.len);
    buffer.readUInt32(head.version);
    buffer.readUInt32(head.resnum);
    buffer.readUInt32(head.crc32);
    if (head.tag != RES_FILE_TAG) return std::nullopt;
    return head;
}

ResBinReader::ResBinReader(std::span<const uint8_t> bytes, std::string_view fileName, std::string_view typeName)
    : m_bytes(bytes), m_fileName(fileName), m_typeName(typeName) {
    // The buffer's size is an int32, so a larger span is clamped here and refused by ReadHead.
    m_buf.set(bytes.data(), static_cast<int32_t>(std::min<size_t>(bytes.size(), INT32_MAX)));
}

bool ResBinReader::ReadHead() {
    const std::string table = "table file " + std::string(m_fileName) + " (" + std::string(m_typeName) + ")";
    if (m_bytes.size() > INT32_MAX) {
        m_error = table + " is too large: " + std::to_string(m_bytes.size()) + " bytes";
        m_fixedLine = m_error;
        return false;
    }
    std::optional<ResFileHead> head = ParseResFileHead(m_buf);
    if (!head) {
        m_error = "读取文件头失败: " + std::string(m_fileName);
        m_fixedLine = "读取文件头失败";
        return false;
    }
    m_head = *head;
    // Every row takes at least one byte: a count beyond the bytes left cannot be true, and nothing
    // is reserved for it.
    const int32_t left = m_buf.getLeftSize();
    // Compared in 64 bits, as a count above INT32_MAX would turn negative in 32. With 0 bytes
    // left, 0 rows pass and 1 fails.
    if (static_cast<int64_t>(m_head.resnum) > left) {
        m_error = table + " announces " + std::to_string(m_head.resnum) + " rows but only " + std::to_string(left) +
                  " bytes follow the head";
        SetShortLine();
        return false;
    }
    return true;
}

bool ResBinReader::CheckRowWhole(ProtoBaseStruct& probe, int32_t start, uint32_t index) {
    const size_t tail = m_bytes.size() - static_cast<size_t>(start);
    std::vector<uint8_t> padded(m_bytes.begin() + start, m_bytes.end());
    // The padding lets a number crossing the real end be read in full, so the used size shows it:
    // two u32 fields over a 6-byte tail use 8, and the row is refused.
    padded.resize(tail + kWidestNumber, 0);
    PbReadBuf probeBuf(padded.data(), static_cast<int32_t>(padded.size()));
    // The copy must decode in the same byte order as the first pass.
    probeBuf.IsNetEndian = m_buf.IsNetEndian;
    PbStack stack;
    const int32_t ret = probe.unpack(probeBuf, 0, stack);
    if (ret == 0 && static_cast<size_t>(probeBuf.getUsedSize()) <= tail) return true;
    m_error = "table file " + std::string(m_fileName) + " (" + std::string(m_typeName) + ") ends inside row " +
              std::to_string(index + 1) + " of " + std::to_string(m_head.resnum);
    SetShortLine();
    return false;
}

// The data ran out: the codec's own name for a short read stands in the row line.
void ResBinReader::SetShortLine() {
    m_fixedLine = "解析资源容器失败: " + std::string(m_fileName) + ", 类型:" + std::string(m_typeName) +
                  ", Ret:PB_ERR_READ_BUFF_INSUFFIX";
}

void ResBinReader::SetRowFailure(int32_t code) {
    m_error = "解析资源容器失败: " + std::string(m_fileName) + ", 类型:" + std::string(m_typeName) +
              ", Ret:" + PbError::getErrorString(code);
    // Equal texts make ReadResRows clear its separate error.
    m_fixedLine = m_error;
}

std::string ResBinKeys::MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3) {
    // The separator keeps 1, 23, 4 apart from 12, 3, 4.
    return std::to_string(key1) + "_" + std::to_string(key2) + "_" + std::to_string(key3);
}

std::string ResBinKeys::MakeStringKey(std::string_view key1, uint32_t key2) {
    return std::string(key1) + "_" + std::to_string(key2);
}

std::string ResBinKeys::MakeStringKey(std::string_view key1, std::string_view key2) {
    return std::string(key1) + "_" + std::string(key2);
}

}  // namespace ProtoBase
