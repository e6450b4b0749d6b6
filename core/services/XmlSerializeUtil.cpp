/*
 * Turns objects that list their own fields into XML text and back, with one field visitor for each
 * direction. Writing lets the object walk its fields into a Writer, whose collected attributes and
 * lists are then printed. Reading first builds a complete Node tree with Parser, then checks the
 * root name and lets a Reader feed values into the same field walk. Malformed text therefore fails
 * before the target object is touched, while a bad value can surface after earlier fields were
 * set. Types created by name come from one process-wide registry, which must be filled before the
 * lookup.
 */
#include "core/services/XmlSerializeUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "core/app/BLogger.h"
#include "core/services/StringUtility.h"
#include "core/services/XFileUtil.h"
#include "core/util/Utf16.h"
#include "engine/WorkMeter.h"

namespace WukGame {

namespace {

// 16 << 20 is 16,777,216 bytes; a document of exactly that size is still accepted.
constexpr size_t kMaxXmlBytes = 16u << 20;
// Element calls itself for nested elements, so this also bounds the stack. The root is depth 1, so
// the 33rd level fails.
constexpr int kMaxXmlDepth = 32;

// Allocated once and never destroyed, so it stays usable while other static objects are torn down.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, XmlSerializeUtil::Factory, std::less<>>& Registry() {
    static auto* r = new std::map<std::string, XmlSerializeUtil::Factory, std::less<>>();
    return *r;
}

// One parsed element, owning its subtree by value. `text` joins all character data directly inside
// the element, whitespace included.
struct Node {
    std::string name;
    // Keyed, so an element of many attributes is read in n log n, repeats found as they come.
    std::map<std::string, std::string, std::less<>> attrs;
    std::vector<Node> children;
    std::string text;
    // Null means the attribute is absent, which Reader takes as "keep the current value". The
    // pointer is valid as long as the node is.
    const std::string* Attr(std::string_view n) const {
        Engine::WorkMeter::Add();
        auto it = attrs.find(n);
        return it == attrs.end() ? nullptr : &it->second;
    }
};

// ---- Writing ----

std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Written as character references because XML readers turn raw line breaks and tabs in
            // an attribute value into spaces; Decode restores them.
            case '\n': out += "&#xA;"; break;
            case '\r': out += "&#xD;"; break;
            case '\t': out += "&#x9;"; break;
            default: out += c;
        }
    return out;
}

// The special values are spelled as XML Schema does, and Reader::Float matches exactly these
// spellings.
std::string FloatText(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    // to_chars writes the shortest text that reads back to the same value, regardless of locale.
    // The cast matters: 0.1f printed as a double would give 0.10000000149011612 instead of 0.1.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v)) : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Collects copies of the fields as text, still unescaped, in the order visited. Scalars and lists
// are kept apart because attributes must all be printed before the start tag closes, even if the
// object visits a list first.
class Writer : public XmlFieldVisitor {
public:
    std::vector<std::pair<std::string, std::string>> attrs;
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    void Field(const char* n, bool& v) override { attrs.emplace_back(n, v ? "true" : "false"); }
    void Field(const char* n, int32_t& v) override { attrs.emplace_back(n, std::to_string(v)); }
    void Field(const char* n, int64_t& v) override { attrs.emplace_back(n, std::to_string(v)); }
    void Field(const char* n, float& v) override { attrs.emplace_back(n, FloatText(v, true)); }
    void Field(const char* n, double& v) override { attrs.emplace_back(n, FloatText(v, false)); }
    void Field(const char* n, std::string& v) override { attrs.emplace_back(n, v); }
    void Field(const char* n, std::vector<std::string>& v) override { lists.emplace_back(n, v); }
    void Field(const char* n, std::vector<int32_t>& v) override {
        std::vector<std::string> items;
        for (int32_t i : v) items.push_back(std::to_string(i));
        lists.emplace_back(n, std::move(items));
    }
};

// ---- Reading ----

class Parser {
public:
    // Only a view is kept, so the text must outlive the parser. The Node tree holds its own
    // strings and does not depend on either.
    explicit Parser(std::string_view s) : m_s(s) {}

    Node Document() {
        if (m_s.size() > kMaxXmlBytes) Fail("document too large");
        // Skips a UTF-8 byte order mark, which would otherwise not count as whitespace before the
        // root.
        if (m_s.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
        SkipMisc();
        if (Peek() != '<') Fail("expected the root element");
        Node root = Element(1);
        SkipMisc();
        // Only whitespace, comments and processing instructions may follow the root; a second root
        // element fails here.
        if (m_pos != m_s.size()) Fail("text after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw XmlError("XML at byte " + std::to_string(m_pos) + ": " + what);
    }
    // The end of the text reads as a zero character, which matches none of the characters callers
    // look for, so a cut-off document takes the ordinary error path.
    char Peek() const { return m_pos < m_s.size() ? m_s[m_pos] : '\0'; }
    // m_pos never passes the end of the text, so substr cannot throw; near the end it yields a
    // shorter piece that does not match.
    bool Starts(std::string_view p) const { return m_s.substr(m_pos, p.size()) == p; }
    void SkipSpace() {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }
    void SkipPast(std::string_view end) {
        size_t at = m_s.find(end, m_pos);
        if (at == std::string_view::npos) Fail("unterminated markup");
        m_pos = at + end.size();
    }
    // Whitespace, the declaration, comments and processing instructions.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) SkipPast("?>");
            else if (Starts("<!--")) SkipPast("-->");
            else if (Starts("<!")) Fail("document type declarations are not read");
            else return;
        }
    }
    std::string Name() {
        size_t start = m_pos;
        // Bytes from 0x80 up are taken as they are, which lets UTF-8 names through without
        // decoding them. The cast is needed because isalnum is undefined for negative values.
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
                static_cast<unsigned char>(c) >= 0x80)
                ++m_pos;
            else
                break;
        }
        if (m_pos == start) Fail("expected a name");
        return std::string(m_s.substr(start, m_pos - start));
    }
    // Resolves the five named entities and character references. It works on a piece already cut
    // out of the document, so a decoded '<' or quote cannot be mistaken for markup.
    std::string Decode(std::string_view raw) const {
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            size_t semi = raw.find(';', i);
            if (semi == std::string_view::npos) Fail("unterminated entity");
            std::string_view ent = raw.substr(i + 1, semi - i - 1);
            if (ent == "amp") out += '&';
            else if (ent == "lt") out += '<';
            else if (ent == "gt") out += '>';
            else if (ent == "quot") out += '"';
            else if (ent == "apos") out += '\'';
            else if (!ent.empty() && ent[0] == '#') {
                uint32_t cp = 0;
                // For "&#x41;" `ent` is "#x41", so the digits are "41" in base 16 and 'A' is
                // appended; "&#65;" gives the same through base 10.
                bool hex = ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X');
                auto digits = ent.substr(hex ? 2 : 1);
                auto r = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
                // The whole digit text must be used, so "&#12z;" fails. Zero, surrogates and
                // values above 0x10FFFF are refused because they are not characters XML allows.
                if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
                    (cp >= 0xD800 && cp <= 0xDFFF))
                    Fail("bad character reference");
                KyvGame::AppendUtf8(out, cp);
            } else {
                Fail("unknown entity &" + std::string(ent) + ";");
            }
            // The loop's own increment then steps past the semicolon.
            i = semi;
        }
        return out;
    }
    // Must be entered with m_pos on '<', and returns with it just after the element's end. The
    // result is a finished subtree; an error throws, so no partial node gets out.
    Node Element(int depth) {
        if (depth > kMaxXmlDepth) Fail("nested too deeply");
        ++m_pos;  // '<'
        Node n;
        n.name = Name();
        for (;;) {
            SkipSpace();
            if (Starts("/>")) {
                m_pos += 2;
                return n;
            }
            if (Peek() == '>') {
                ++m_pos;
                break;
            }
            std::string key = Name();
            SkipSpace();
            if (Peek() != '=') Fail("expected = after " + key);
            ++m_pos;
            SkipSpace();
            char q = Peek();
            if (q != '"' && q != '\'') Fail("expected a quoted value");
            // Only the same kind of quote ends the value, so a="it's" is read whole.
            size_t end = m_s.find(q, m_pos + 1);
            if (end == std::string_view::npos) Fail("unterminated value");
            std::string_view raw = m_s.substr(m_pos + 1, end - m_pos - 1);
            // Tested on the raw text because a value may contain "&lt;", which becomes '<' once
            // decoded.
            if (raw.find('<') != std::string_view::npos) Fail("< in a value");
            // emplace does not overwrite, so a failed insertion is how a repeat shows.
            if (!n.attrs.emplace(key, Decode(raw)).second) Fail("repeated attribute " + key);
            Engine::WorkMeter::Add();
            m_pos = end + 1;
        }
        for (;;) {
            size_t start = m_pos;
            while (m_pos < m_s.size() && m_s[m_pos] != '<') ++m_pos;
            // Appended rather than assigned: in "a<!--x-->b" the text comes in two runs and must
            // end up as "ab".
            n.text += Decode(m_s.substr(start, m_pos - start));
            if (m_pos >= m_s.size()) Fail("unterminated element " + n.name);
            if (Starts("</")) {
                m_pos += 2;
                // The end tag must repeat the start tag's name exactly, including case.
                if (Name() != n.name) Fail("mismatched end of " + n.name);
                SkipSpace();
                if (Peek() != '>') Fail("expected >");
                ++m_pos;
                return n;
            }
            if (Starts("<!--")) SkipPast("-->");
            else if (Starts("<![CDATA[")) {
                size_t end = m_s.find("]]>", m_pos);
                if (end == std::string_view::npos) Fail("unterminated CDATA");
                // 9 is the length of "<![CDATA[". The content is added without Decode, so "&amp;"
                // inside it stays five characters.
                n.text += m_s.substr(m_pos + 9, end - m_pos - 9);
                m_pos = end + 3;
            } else if (Starts("<?")) SkipPast("?>");
            else n.children.push_back(Element(depth + 1));
        }
    }

    std::string_view m_s;
    size_t m_pos = 0;
};

// Fills fields from one node. A missing attribute or list leaves the field at the value it already
// had, and attributes or children that no field asks for are ignored. A value that is present but
// malformed throws.
class Reader : public XmlFieldVisitor {
public:
    explicit Reader(const Node& n) : m_node(n) {}
    void Field(const char* n, bool& v) override {
        if (const std::string* s = m_node.Attr(n)) {
            if (*s == "true" || *s == "1") v = true;
            else if (*s == "false" || *s == "0") v = false;
            else Bad(n, "a boolean");
        }
    }
    void Field(const char* n, int32_t& v) override { Int(n, v); }
    void Field(const char* n, int64_t& v) override { Int(n, v); }
    void Field(const char* n, float& v) override {
        // Starting from the current value keeps it when the attribute is absent; a float passes
        // through double unchanged.
        double d = v;
        Float(n, d);
        v = static_cast<float>(d);
    }
    void Field(const char* n, double& v) override { Float(n, v); }
    void Field(const char* n, std::string& v) override {
        if (const std::string* s = m_node.Attr(n)) v = *s;
    }
    void Field(const char* n, std::vector<std::string>& v) override {
        if (const Node* list = Child(n)) {
            // The old content is dropped only once the list element is found, so an empty element
            // empties the list while a missing one keeps it.
            v.clear();
            for (const Node& item : list->children) {
                if (item.name != "item") throw XmlError(std::string(n) + ": expected <item> elements");
                v.push_back(item.text);
            }
        }
    }
    void Field(const char* n, std::vector<int32_t>& v) override {
        std::vector<std::string> texts;
        Field(n, texts);
        // An empty `texts` can mean an empty list or a missing one, so the element is looked up
        // again to keep the old values in the second case.
        if (!Child(n)) return;
        v.clear();
        for (const std::string& t : texts) {
            int32_t i = 0;
            if (!ParseInt(t, i)) Bad(n, "integers");
            v.push_back(i);
        }
    }

private:
    [[noreturn]] static void Bad(const char* n, const char* what) { throw XmlError(std::string(n) + ": expected " + what); }
    // With several elements of the same name, the first one is used.
    const Node* Child(const char* n) const {
        for (const Node& c : m_node.children)
            if (c.name == n) return &c;
        return nullptr;
    }
    template <class I>
    static bool ParseInt(std::string_view s, I& out) {
        // from_chars stops at the first character it cannot use, so the end pointer is compared as
        // well: "12x" would give 12 but is refused. Leading spaces, a plus sign and values outside
        // the type's range fail too.
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
    }
    template <class I>
    void Int(const char* n, I& v) {
        if (const std::string* s = m_node.Attr(n))
            if (!ParseInt(*s, v)) Bad(n, "an integer");
    }
    void Float(const char* n, double& v) {
        const std::string* s = m_node.Attr(n);
        if (!s) return;
        if (*s == "NaN") v = NAN;
        else if (*s == "INF") v = INFINITY;
        else if (*s == "-INF") v = -INFINITY;
        else {
            // Unlike strtod, this always expects '.' as the decimal point, matching what FloatText
            // writes.
            auto r = std::from_chars(s->data(), s->data() + s->size(), v);
            if (s->empty() || r.ec != std::errc() || r.ptr != s->data() + s->size()) Bad(n, "a number");
        }
    }
    const Node& m_node;
};

// The name check comes before any field is visited, so a document of another type leaves `out`
// unchanged.
void ReadNode(const Node& root, IXmlSerializable& out) {
    if (root.name != out.XmlName()) throw XmlError("the root element is <" + root.name + ">, expected <" + out.XmlName() + ">");
    Reader r(root);
    out.XmlFields(r);
}

}  // namespace

// Registering a name again replaces its factory.
void XmlSerializeUtil::RegisterType(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

void XmlSerializeUtil::ResetForTests() { Registry().clear(); }

std::unique_ptr<IXmlSerializable> XmlSerializeUtil::DeSerializeFromXml(const std::string& xmlContent, std::string_view typeName) {
    auto it = Registry().find(typeName);
    if (it == Registry().end()) throw XmlError("no XML type " + std::string(typeName));
    // The factory must return an object, as it is dereferenced at once. The root element is
    // compared with that object's own XmlName, not with `typeName`.
    std::unique_ptr<IXmlSerializable> obj = it->second();
    DeSerializeInto(xmlContent, *obj);
    return obj;
}

void XmlSerializeUtil::DeSerializeInto(const std::string& xmlContent, IXmlSerializable& out) {
    std::vector<uint8_t> bytes = StringUtility::GetUtf8BytesFromString(xmlContent);
    // The reader gets the text's bytes with their terminating zero, which ends the document.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.empty() ? 0 : bytes.size() - 1);
    // The temporary tree lives until this statement ends, which covers the whole time Reader
    // refers to it.
    ReadNode(Parser(text).Document(), out);
}

bool XmlSerializeUtil::ReadFileInto(const std::string& xmlPath, IXmlSerializable& out) {
    std::optional<std::string> text = XFileUtil::ReadTextFile(xmlPath);
    if (!text || text->empty()) return false;
    // Only reading the document is guarded. After a false result `out` may already hold some of
    // the new values, so callers should discard it.
    try {
        DeSerializeInto(*text, out);
        return true;
    } catch (const std::exception& e) {
        BLogger::Warning("DeSerializeFromXml from {0} failed: {1}", xmlPath, std::string(e.what()));
        return false;
    }
}

// Only values are escaped; element and field names are printed as given, so they must be names
// that Parser::Name accepts.
std::string XmlSerializeUtil::SerializeToXml(const IXmlSerializable& data) {
    Writer w;
    // The visitor takes the fields by reference; writing does not change them.
    const_cast<IXmlSerializable&>(data).XmlFields(w);
    std::string name = data.XmlName();
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + name;
    for (auto& [k, v] : w.attrs) out += "\n  " + k + "=\"" + Escape(v) + "\"";
    // With no lists the element closes itself: one field a=1 of type T gives <T, a new line, a="1"
    // and />.
    if (w.lists.empty()) return out + " />";
    out += ">";
    for (auto& [k, items] : w.lists) {
        // An empty list still gets its element, so that reading it back clears the list instead of
        // keeping a default.
        if (items.empty()) {
            out += "\n  <" + k + " />";
            continue;
        }
        out += "\n  <" + k + ">";
        for (auto& item : items) out += "\n    <item>" + Escape(item) + "</item>";
        out += "\n  </" + k + ">";
    }
    return out + "\n</" + name + ">";
}

bool XmlSerializeUtil::SerializeToXmlFile(const IXmlSerializable* configData, const std::string& xmlPath) {
    if (configData == nullptr || xmlPath.empty()) return false;
    // Splits at the last slash: "cfg/ui/a.xml" becomes "cfg/ui" and "a.xml". A path ending in a
    // slash leaves an empty file name, which WriteToFile refuses.
    size_t slash = xmlPath.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : xmlPath.substr(0, slash);
    std::string file = slash == std::string::npos ? xmlPath : xmlPath.substr(slash + 1);
    return XFileUtil::WriteToFile(dir, file, std::string_view(SerializeToXml(*configData)));
}

}  // namespace WukGame
