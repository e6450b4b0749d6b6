/*
 * Fetches a web page, reduces its HTML to plain text and paints that text onto an image. LoadURL
 * clears the old text and starts a request, Update polls it and converts the body once it is done,
 * and DrawPage wraps and draws whatever text is held. m_page is non-null just while a request is
 * pending, so a finished page stays unconverted until the next Update.
 */
#include "platform/WukWebViewObject.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/app/BLogger.h"
#include "core/util/Utf16.h"
#include "engine/WebRequest.h"
#include "engine/WorkMeter.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Sketch.h"
#include "platform/UrlSafety.h"

namespace WukGame {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// std::tolower is undefined for negative values other than EOF, and bytes of UTF-8 text are
// negative where char is signed, hence the inner cast.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Lower(std::string_view text) {
    Engine::WorkMeter::Add(text.size());
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

// Where the end tag of `name` (lower case), "</name" in any case, starts at or after `from`; npos when
// there is none. Each character is looked at once.
size_t FindEndTag(std::string_view html, size_t from, std::string_view name) {
    for (size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
        // Counts just the stretch since the previous hit: from 0, with "</" at 10 and 30, the
        // meter gets 12 and then 20.
        Engine::WorkMeter::Add(i + 2 - from);
        from = i + 2;
        size_t k = 0;
        while (k < name.size() && i + 2 + k < html.size() && LowerChar(html[i + 2 + k]) == name[k]) ++k;
        if (k == name.size()) return i;
    }
    // The min keeps the unsigned subtraction from wrapping when from lies past the end.
    Engine::WorkMeter::Add(html.size() - std::min(from, html.size()));
    return std::string_view::npos;
}

// The tag's name, lower case, from just after its '<' (and a '/' of an end tag).
std::string TagName(std::string_view tag) {
    size_t i = 0;
    if (i < tag.size() && tag[i] == '/') ++i;
    // Stops at the first character that is not a letter or digit: "/DIV id=x" gives "div", "br/"
    // gives "br", and "!DOCTYPE html" gives an empty name.
    size_t end = i;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
    return Lower(tag.substr(i, end - i));
}

// Opening and end tags both count, since TagName has already dropped the slash.
bool EndsBlock(const std::string& name) {
    static constexpr std::array<std::string_view, 15> kBlocks{"br", "p", "div", "li", "tr", "h1", "h2", "h3",
                                                              "h4", "h5", "h6", "ul", "ol", "table", "hr"};
    for (std::string_view b : kBlocks)
        if (name == b) return true;
    return false;
}

// A character entity at text[i] ('&'): its text and length, or nothing when it is none we know.
std::pair<std::string, size_t> Entity(std::string_view text, size_t i) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{
        {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}}};
    for (const auto& [name, value] : kNamed)
        if (text.substr(i, name.size()) == name) return {std::string(value), name.size()};
    // Consumes just the '&', so the rest of an unknown entity is copied as ordinary text and
    // "&copy;" stays as written.
    return {"&", 1};
}

// The length of the UTF-8 character that starts with this byte (1 for a stray byte).
size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The text in lines no wider than width at that size: at line breaks, and between characters where a
// line would pass the width.
std::vector<std::string> WrapLines(const std::string& text, int width, int size) {
    // Starts with one empty line so that lines.back() is valid from the first character; empty
    // text therefore gives one empty line, not none.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // The min stops a character cut off at the end of the text from pushing i past it.
        const size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string next = lines.back() + text.substr(i, n);
        // A line's first character is accepted whatever its width; without the empty test, one
        // wider than width would leave a blank line before it.
        if (!lines.back().empty() && Engine::Sketch::LabelWidth(next, size) > width) {
            lines.emplace_back(text.substr(i, n));
        } else {
            lines.back() = std::move(next);
        }
        i += n;
    }
    return lines;
}

}  // namespace

WukWebViewObject::WukWebViewObject() = default;

WukWebViewObject::~WukWebViewObject() = default;

void WukWebViewObject::LoadURL(const std::string& url) {
    // Web pages only: never a local file or another scheme, whoever asks.
    if (!IsWebAddress(url)) {
        BLogger::Warning("web view refused an address that is not http or https");
        return;
    }
    // Reached just for accepted addresses: a refused one leaves the log, the shown text and a
    // running request as they were.
    m_loadedUrls.push_back(url);
    m_pageText.clear();
    // Replacing the pointer drops a request still pending, so a slow earlier page cannot overwrite
    // the text of a later one.
    m_page = Engine::WebRequest::Get(url);
    m_page->SetMaxBytes(kMaxPageBytes);
    m_page->SetTimeout(kPageTimeoutSeconds);
    m_page->SetStallTimeout(kPageTimeoutSeconds);
    m_page->SendWebRequest();
}

void WukWebViewObject::Update() {
    if (m_page == nullptr || !m_page->isDone()) return;
    // After a failure the text stays empty, because LoadURL has already cleared it.
    if (m_page->error().empty() && !m_page->isHttpError()) m_pageText = PlainText(m_page->text());
    // Ends the polling and turns pageLoading() false; the body has to be read before this.
    m_page.reset();
}

bool WukWebViewObject::DrawPage(Engine::RgbaImage& picture) const {
    // m_margins is empty until SetMargins is called, so the size test also guards the indexing
    // below.
    if (!m_visible || m_pageText.empty() || m_margins.size() != 4) return false;
    const int x0 = std::max(0, m_margins[0]);
    const int y0 = std::max(0, m_margins[1]);
    // A negative margin is clamped to the picture: at width 800, a right margin of -20 gives 820,
    // cut to 800.
    const int x1 = std::min(picture.width, picture.width - m_margins[2]);
    const int y1 = std::min(picture.height, picture.height - m_margins[3]);
    constexpr int kPad = 12;
    if (x1 - x0 <= 2 * kPad || y1 - y0 <= 2 * kPad) return false;
    Engine::Sketch::FillRect(picture, x0, y0, x1, y1, Engine::Color(0.96f, 0.95f, 0.92f));
    const int lineHeight = kPageTextSize + kPageTextSize / 3;
    int y = y0 + kPad;
    for (const std::string& line : WrapLines(m_pageText, x1 - x0 - 2 * kPad, kPageTextSize)) {
        // Whole lines only. With y0 = 0 and y1 = 100, lines start at 12 and 44; the next, at 76,
        // would end at 100, past 88, and is dropped. A very low view gets its background but no
        // text, and still returns true.
        if (y + kPageTextSize > y1 - kPad) break;
        Engine::Sketch::DrawLabel(picture, line, x0 + kPad, y, kPageTextSize, Engine::Color(0.15f, 0.12f, 0.1f), false, x1 - kPad);
        y += lineHeight;
    }
    return true;
}

std::string WukWebViewObject::PlainText(std::string_view html, size_t maxBytes) {
    std::string out;
    bool space = false;
    // Adds no break at the start or after another break, so "<p>a</p><p>b</p>" becomes "a", one
    // line break, "b".
    auto breakLine = [&] {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        if (!out.empty() && out.back() != '\n') out.push_back('\n');
        space = false;
    };
    // out can pass maxBytes by up to two bytes, a pending space and one character; the cut at the
    // end brings it back.
    for (size_t i = 0; i < html.size() && out.size() <= maxBytes;) {
        Engine::WorkMeter::Add();
        const char c = html[i];
        if (c == '<') {
            // Tested before ordinary tags because a comment may itself contain '>'. An unclosed
            // comment swallows the rest of the page.
            if (html.substr(i, 4) == "<!--") {
                const size_t end = html.find("-->", i + 4);
                Engine::WorkMeter::Add((end == std::string_view::npos ? html.size() : end) - i);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            const size_t close = html.find('>', i + 1);
            Engine::WorkMeter::Add((close == std::string_view::npos ? html.size() : close) - i);
            if (close == std::string_view::npos) break;
            const std::string_view tag = html.substr(i + 1, close - i - 1);
            const std::string name = TagName(tag);
            i = close + 1;
            // The slash test keeps a stray "</script>" from starting a skip.
            if ((name == "script" || name == "style" || name == "head") && !tag.empty() && tag.front() != '/') {
                // What they hold is never shown: skip to their end tag.
                const size_t end = FindEndTag(html, i, name);
                if (end == std::string_view::npos) break;
                // Leaves i on the end tag itself, which the next round parses and drops like other
                // tags.
                i = end;
                continue;
            }
            if (EndsBlock(name)) breakLine();
            continue;
        }
        if (IsBlank(c)) {
            // A blank is just remembered; the next visible character writes it. That makes a run
            // one space and loses blanks at the start, at the end and after a line break.
            space = true;
            ++i;
            continue;
        }
        if (space && !out.empty() && out.back() != '\n') out.push_back(' ');
        space = false;
        if (c == '&') {
            // Decoded text is not scanned again: "&amp;lt;" comes out as "&lt;". A space from
            // "&nbsp;" goes straight to out, so two in a row stay two.
            auto [text, length] = Entity(html, i);
            out += text;
            i += length;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    out.resize(KyvGame::Utf8HeadBytes(out, maxBytes));
    return out;
}

}  // namespace WukGame
