#include "battle/config/ResBinUtil.h"

#include <algorithm>

#include "core/app/BLogger.h"
#include "core/codec/PbError.h"

namespace BattleCore {

using WukGame::BLogger;

ResBinReader::ResBinReader(std::span<const uint8_t> bytes, std::string_view fileName, std::string_view typeName)
    : m_bytes(bytes), m_fileName(fileName), m_typeName(typeName) {
    m_buf.set(bytes.data(), static_cast<int32_t>(std::min<size_t>(bytes.size(), INT32_MAX)));
}

bool ResBinReader::ReadHead() {
    if (m_bytes.size() > INT32_MAX) {
        BLogger::Error("table file {0} ({1}) is too large: {2} bytes", m_fileName, m_typeName, m_bytes.size());
        return false;
    }
    std::optional<ResFileHead> head = ResBinUtil::ParseHead(m_buf);
    if (!head) {
        BLogger::Error("读取文件头失败: {0}", m_fileName);
        return false;
    }
    m_head = *head;
    // Every row takes at least one byte: a count beyond the bytes left cannot be true, and nothing
    // is reserved for it.
    const int64_t left = m_buf.getLeftSize();
    if (static_cast<int64_t>(m_head.resnum) > left) {
        BLogger::Error("table file {0} ({1}) announces {2} rows but only {3} bytes follow the head", m_fileName,
                       m_typeName, m_head.resnum, left);
        return false;
    }
    return true;
}

bool ResBinReader::CheckRowWhole(ProtoBase::ProtoBaseStruct& probe, int32_t start, uint32_t index) {
    const size_t tail = m_bytes.size() - static_cast<size_t>(start);
    std::vector<uint8_t> padded(m_bytes.begin() + start, m_bytes.end());
    padded.resize(tail + kWidestNumber, 0);
    ProtoBase::PbReadBuf probeBuf(padded.data(), static_cast<int32_t>(padded.size()));
    probeBuf.IsNetEndian = m_buf.IsNetEndian;
    ProtoBase::PbStack stack;
    const int32_t ret = probe.unpack(probeBuf, 0, stack);
    if (ret == 0 && static_cast<size_t>(probeBuf.getUsedSize()) <= tail) return true;
    BLogger::Error("table file {0} ({1}) ends inside row {2} of {3}", m_fileName, m_typeName, index + 1, m_head.resnum);
    return false;
}

void ResBinReader::ReportRowFailure(int32_t code) const {
    BLogger::Error("解析资源容器失败: {0}, 类型:{1}, Ret:{2}", m_fileName, m_typeName,
                   ProtoBase::PbError::getErrorString(code));
}

std::optional<ResFileHead> ResBinUtil::ParseHead(ProtoBase::PbReadBuf& buffer) {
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

std::string ResBinUtil::MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3) {
    return std::to_string(key1) + "_" + std::to_string(key2) + "_" + std::to_string(key3);
}

void ResBinUtil::ReportEmptyFile(std::string_view fileName) {
    BLogger::Error("加载资源失败: {0}", fileName);
}

void ResBinUtil::ReportDuplicateKey(std::string_view typeName, size_t row, const std::string& key) {
    BLogger::Error("配置表: {0} 第{1}行 有重复键值: {2} ", typeName, row, key);
}

void ResBinUtil::ReportDuplicatePair(std::string_view typeName, const std::string& key1, const std::string& key2) {
    BLogger::Error("配置表: {0} 重复键值: {1}, {2}", typeName, key1, key2);
}

}  // namespace BattleCore
