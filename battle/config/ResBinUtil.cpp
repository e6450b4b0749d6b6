#include "battle/config/ResBinUtil.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/BLogger.h"
#include "core/codec/PbError.h"

namespace BattleCore {

using WukGame::BLogger;

ResBinReader::ResBinReader(std::span<const uint8_t> bytes, std::string_view fileName, std::string_view typeName)
    : m_bytes(bytes), m_fileName(fileName), m_typeName(typeName) {
    m_buf.set(bytes.data(), static_cast<int32_t>(std::min<size_t>(bytes.size(), INT32_MAX)));
}

bool ResBinReader::ReadHead() {
    const std::string table = "table file " + std::string(m_fileName) + " (" + std::string(m_typeName) + ")";
    if (m_bytes.size() > INT32_MAX) {
        m_error = table + " is too large: " + std::to_string(m_bytes.size()) + " bytes";
        return false;
    }
    std::optional<ResFileHead> head = ResBinUtil::ParseHead(m_buf);
    if (!head) {
        m_error = "读取文件头失败: " + std::string(m_fileName);
        return false;
    }
    m_head = *head;
    // Every row takes at least one byte: a count beyond the bytes left cannot be true, and nothing
    // is reserved for it.
    const int32_t left = m_buf.getLeftSize();
    if (static_cast<int64_t>(m_head.resnum) > left) {
        m_error = table + " announces " + std::to_string(m_head.resnum) + " rows but only " + std::to_string(left) +
                  " bytes follow the head";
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
    m_error = "table file " + std::string(m_fileName) + " (" + std::string(m_typeName) + ") ends inside row " +
              std::to_string(index + 1) + " of " + std::to_string(m_head.resnum);
    return false;
}

void ResBinReader::SetRowFailure(int32_t code) {
    m_error = "解析资源容器失败: " + std::string(m_fileName) + ", 类型:" + std::string(m_typeName) +
              ", Ret:" + ProtoBase::PbError::getErrorString(code);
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

void ResBinUtil::ReportReadFailure(const std::string& error) {
    // The error is data: it is written as it stands, not as a format.
    BLogger::Error("{0}", error);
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
