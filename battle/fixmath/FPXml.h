#pragma once

// The XML form of FP: the element that holds a value has one child element "_serializedValue" whose
// text is the raw value in decimal. FPXmlReader is the forward-only reader FP::ReadXml walks, over
// one document text; a text that is not well formed, or a number that does not read, raises
// WukGame::XmlError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace BattleCore {

class FPXmlReader {
public:
    enum class NodeType { None, Element, EndElement, Text };

    // Documents nest no deeper than this and hold no longer text.
    static constexpr size_t kMaxDepth = 64;
    static constexpr size_t kMaxSize = 1 << 20;

    explicit FPXmlReader(std::string_view text);

    // Moves to the next element, end tag or non-blank text (the XML declaration, comments and
    // processing instructions are skipped); false, on no node, at the end of the document.
    bool Read();
    NodeType GetNodeType() const { return m_nodeType; }
    // The element's or end tag's name; empty on text.
    const std::string& Name() const { return m_name; }
    // The text, entities resolved; empty on a tag.
    const std::string& Value() const { return m_value; }
    bool IsEmptyElement() const { return m_emptyElement; }

    // On an element: its text content as a signed 64-bit integer, the reader then past its end tag.
    int64_t ReadElementContentAsLong();
    // On a text: the text as a single-precision float, the reader then on the next node.
    float ReadContentAsFloat();
    // On an end tag: moves past it.
    void ReadEndElement();

private:
    [[noreturn]] void Fail(std::string_view what) const;
    void ReadTag();

    std::string_view m_text;
    size_t m_pos = 0;
    size_t m_depth = 0;
    NodeType m_nodeType = NodeType::None;
    bool m_emptyElement = false;
    bool m_pendingEnd = false;
    std::string m_name;
    std::string m_value;
    std::string m_lastEmptyName;
};

}  // namespace BattleCore
