/*
 * Steps through XML held in a string view one node at a time, and converts an FP to and from that
 * form. Read is the way forward: it skips or returns what stands at m_pos and hands ordinary tags
 * to ReadTag, while the content readers check the current node, parse it and call Read again. They
 * share the current node plus m_depth and m_pendingEnd, which carry an element over to its end
 * tag. The view is not a copy, so the text must outlive the reader.
 */
#include "battle/fixmath/FPXml.h"

#include <charconv>

#include "battle/fixmath/FP.h"
#include "core/app/BLogger.h"
#include "core/services/XmlSerializeUtil.h"

namespace BattleCore {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

FPXmlReader::FPXmlReader(std::string_view text) : m_text(text) {
    if (text.size() > kMaxSize) Fail("document too large");
}

// The reported byte can lie past the piece at fault, since ReadTag and the text branch advance
// before they check: "<>" at byte 0 is reported at byte 2.
void FPXmlReader::Fail(std::string_view what) const {
    throw WukGame::XmlError("xml: " + std::string(what) + " at byte " + std::to_string(m_pos));
}

bool FPXmlReader::Read() {
    m_name.clear();
    m_value.clear();
    m_emptyElement = false;
    if (m_pendingEnd) {
        // <a/> reads as an element and its end tag.
        m_pendingEnd = false;
        m_nodeType = NodeType::EndElement;
        m_name = m_lastEmptyName;
        --m_depth;
        return true;
    }
    while (m_pos < m_text.size()) {
        if (m_text[m_pos] == '<') {
            if (m_text.compare(m_pos, 4, "<!--") == 0) {
                // The search starts after the four opening characters, so in "<!-->" the opener's
                // own dashes cannot close the comment.
                const size_t end = m_text.find("-->", m_pos + 4);
                if (end == std::string_view::npos) Fail("unterminated comment");
                m_pos = end + 3;
                continue;
            }
            if (m_text.compare(m_pos, 2, "<?") == 0) {
                const size_t end = m_text.find("?>", m_pos + 2);
                if (end == std::string_view::npos) Fail("unterminated declaration");
                m_pos = end + 2;
                continue;
            }
            // CDATA comes back verbatim, blank or not, as a Text node of its own, so
            // "1<![CDATA[2]]>" reads as two text nodes and ReadElementContentAsLong refuses it.
            if (m_text.compare(m_pos, 9, "<![CDATA[") == 0) {
                const size_t end = m_text.find("]]>", m_pos + 9);
                if (end == std::string_view::npos) Fail("unterminated CDATA");
                m_value.assign(m_text.substr(m_pos + 9, end - m_pos - 9));
                m_pos = end + 3;
                m_nodeType = NodeType::Text;
                return true;
            }
            ReadTag();
            return true;
        }
        // Text up to the next tag; blank text between tags is not a node.
        const size_t end = std::min(m_text.find('<', m_pos), m_text.size());
        const std::string_view raw = m_text.substr(m_pos, end - m_pos);
        m_pos = end;
        if (Trim(raw).empty()) continue;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                m_value.push_back(raw[i]);
                continue;
            }
            // The search stays inside raw, so a semicolon beyond the next tag cannot close an
            // entity.
            const size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) Fail("unterminated entity");
            const std::string_view entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "lt") m_value.push_back('<');
            else if (entity == "gt") m_value.push_back('>');
            else if (entity == "amp") m_value.push_back('&');
            else if (entity == "quot") m_value.push_back('"');
            else if (entity == "apos") m_value.push_back('\'');
            else Fail("unknown entity");
            i = semi;
        }
        m_nodeType = NodeType::Text;
        return true;
    }
    m_nodeType = NodeType::None;
    return false;
}

void FPXmlReader::ReadTag() {
    const size_t close = m_text.find('>', m_pos);
    if (close == std::string_view::npos) Fail("unterminated tag");
    std::string_view inner = m_text.substr(m_pos + 1, close - m_pos - 1);
    m_pos = close + 1;
    if (!inner.empty() && inner.front() == '/') {
        if (m_depth == 0) Fail("end tag without element");
        --m_depth;
        m_nodeType = NodeType::EndElement;
        m_name.assign(Trim(inner.substr(1)));
        return;
    }
    if (!inner.empty() && inner.back() == '/') {
        m_emptyElement = true;
        inner.remove_suffix(1);
    }
    size_t nameEnd = 0;
    while (nameEnd < inner.size() && !IsBlank(inner[nameEnd])) ++nameEnd;
    if (nameEnd == 0) Fail("element without name");
    // 64 open elements pass and the 65th fails; an empty element counts too until Read delivers
    // its end tag.
    if (++m_depth > kMaxDepth) Fail("document too deep");
    m_nodeType = NodeType::Element;
    m_name.assign(inner.substr(0, nameEnd));
    if (m_emptyElement) {
        m_pendingEnd = true;
        // The next Read clears m_name before it emits the end tag, so the name is kept apart.
        m_lastEmptyName = m_name;
    }
}

int64_t FPXmlReader::ReadElementContentAsLong() {
    if (m_nodeType != NodeType::Element) Fail("not on an element");
    // Read clears m_name and m_value, so name and text are copied before moving on; digits below
    // is a view into that copy.
    const std::string name = m_name;
    std::string content;
    Read();
    if (m_nodeType == NodeType::Text) {
        content = m_value;
        Read();
    }
    // A document that stops early also ends up here, because Read then leaves NodeType::None.
    if (m_nodeType != NodeType::EndElement || m_name != name) Fail("element " + name + " holds more than text");
    const std::string_view digits = Trim(content);
    int64_t value = 0;
    // from_chars accepts no leading blank, hence the trim. Comparing end with the last character
    // refuses "12x", and a value beyond 64 bits comes back as an error in ec.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) Fail("not an integer: " + content);
    Read();
    return value;
}

float FPXmlReader::ReadContentAsFloat() {
    if (m_nodeType != NodeType::Text) Fail("not on text");
    // digits views m_value, so the parsing has to finish before the Read below clears it.
    const std::string_view digits = Trim(m_value);
    float value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) Fail("not a number: " + m_value);
    Read();
    return value;
}

void FPXmlReader::ReadEndElement() {
    if (m_nodeType != NodeType::EndElement) Fail("not on an end tag");
    Read();
}

// ---- FP

void FP::WriteXml(std::string& writer) const {
    writer += "<_serializedValue>";
    writer += std::to_string(_serializedValue);
    writer += "</_serializedValue>";
}

// Off an element, both the value and the reader stay as they were. An empty holder "<v/>" has
// neither child nor text, so it reaches ReadContentAsFloat on an end tag and throws.
void FP::ReadXml(FPXmlReader& reader) {
    if (reader.GetNodeType() != FPXmlReader::NodeType::Element) return;
    reader.Read();
    if (reader.GetNodeType() == FPXmlReader::NodeType::Element) {
        WukGame::BLogger::Assert(reader.Name() == "_serializedValue", "FP xml element {0}", reader.Name());
        _serializedValue = reader.ReadElementContentAsLong();
        // The child's end tag is already consumed, so this takes the holder's; the float form
        // below leaves that tag to the caller.
        reader.ReadEndElement();
        return;
    }
    // Otherwise the holder's text is the value as a float; the holder's end tag stays.
    _serializedValue = FromFloat(reader.ReadContentAsFloat())._serializedValue;
}

}  // namespace BattleCore
