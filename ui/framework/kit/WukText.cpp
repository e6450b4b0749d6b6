/*
 * Fills UI texts from id tables, makes marked-up parts of a text clickable, and changes how an
 * image is hit, textured and sliced. The two text tables are static, shared by the texts and read
 * on first use; a flag per table records that loading was tried, even if it failed. For links
 * inside a text, marking the vertices dirty strips the markup and notes each link's vertex range,
 * and the next mesh build turns those ranges into boxes. A click is tested against these boxes, so
 * a link can be hit only after the mesh has been built. The image works on the mesh its base class
 * has just produced.
 */
#include "ui/framework/kit/WukText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/app/BLogger.h"
#include "core/util/Utf16.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/WorkMeter.h"
#include "engine/ui/Mask.h"
#include "startup/resource/DResources.h"

namespace WukGame {

namespace {

// Reads a whole field as an int, allowing blanks around it and a leading plus. An empty field, an
// overflowing number or trailing characters give false; out may have been written even then, as
// with "12x".
bool ParseId(std::string_view s, int& out) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b == e) return false;
    const char* first = s.data() + b;
    // from_chars does not accept a plus sign itself.
    if (*first == '+') ++first;
    auto [p, ec] = std::from_chars(first, s.data() + e, out);
    return ec == std::errc() && p == s.data() + e;
}

// Mesh positions count UTF-16 units while the strings are UTF-8, so byte lengths would shift the
// link ranges after the first non-ASCII character.
int Utf16Length(std::string_view s) { return static_cast<int>(KyvGame::Utf8ToUtf16(s).size()); }

}  // namespace

// ---- WukText

void WukText::SetText(const std::string& value) {
    // From here on BindText leaves this text alone, even if the value set is empty.
    m_assTextValue = true;
    Engine::Text::SetText(value);
}

// While playing, the table is loaded once; outside play it is read at each call but no text is
// shown. A bound text goes through SetText too, so it counts as assigned and a second BindText,
// even with another TextId, changes nothing.
void WukText::BindText() {
    bool playing = Engine::Application::isPlaying();
    if (!s_dicTextLoaded || !playing) LoadConfig();
    if (!playing || TextId <= 0 || m_assTextValue) return;
    auto it = s_dicText.find(TextId);
    if (it != s_dicText.end()) SetText(it->second);
}

void WukText::SetActive(bool value) {
    if (sceneObject()) sceneObject()->SetActive(value);
}

// Takes the text between the first and second bar and ignores the rest, so "12|Hello|extra" gives
// 12 and "Hello". Records without a bar or with a bad id are skipped. firstWins governs byId only;
// in byText the last id of a repeated text stays. Either map may be null, and neither is cleared
// here.
void WukText::ParseTable(const std::string& table, bool firstWins, std::map<int, std::string>* byId,
                         std::map<std::string, int>* byText) {
    size_t start = 0;
    while (start <= table.size()) {
        // In a table with CR LF line ends the LF stays at the front of the next record, where
        // ParseId drops it as a blank.
        size_t end = table.find('\r', start);
        if (end == std::string::npos) end = table.size();
        std::string_view record(table.data() + start, end - start);
        size_t bar = record.find('|');
        int id = 0;
        if (bar != std::string_view::npos && ParseId(record.substr(0, bar), id)) {
            std::string_view rest = record.substr(bar + 1);
            std::string text(rest.substr(0, rest.find('|')));
            if (byId && (!firstWins || !byId->count(id))) (*byId)[id] = text;
            if (byText) (*byText)[text] = id;
        }
        // After the last record start becomes size + 1, which ends the loop; an empty table yields
        // one empty record, which is skipped.
        start = end + 1;
    }
}

void WukText::LoadConfig() {
    // Set before reading, so a missing table is not looked for again at each BindText during play.
    s_dicTextLoaded = true;
    std::optional<std::string> table = DResources::LoadTextResource("Config/BindText");
    if (!table) {
        BLogger::Warning("load BindText failed, read Config/BindText asset failed!!");
        return;
    }
    // An id already in the map keeps its text, whether it came from an earlier record or an
    // earlier load.
    ParseTable(*table, true, &s_dicText, nullptr);
}

void WukText::LoadTextContains() {
    if (!s_textContainsLoaded) ForceLoadTextContains();
}

// Reads the reverse table again even if it was loaded. After a failure the table is empty and
// still counts as loaded, so lookups simply miss until the next forced load.
void WukText::ForceLoadTextContains() {
    s_textContainsLoaded = true;
    s_textContains.clear();
    auto* asset = Engine::Resources::Load<Engine::TextAsset>("Config/BindTextCn");
    if (asset == nullptr) {
        BLogger::Warning("load BindTextCn failed, read Config/BindTextCn asset failed!!");
        return;
    }
    ParseTable(asset->text(), false, nullptr, &s_textContains);
}

const std::map<std::string, int>& WukText::GetAllTextData() {
    LoadTextContains();
    return s_textContains;
}

// On a miss id keeps the caller's value.
bool WukText::TryGetDefineId(const std::string& text, int& id) {
    LoadTextContains();
    auto it = s_textContains.find(text);
    if (it == s_textContains.end()) return false;
    id = it->second;
    return true;
}

void WukText::ResetTables() {
    s_dicText.clear();
    s_dicTextLoaded = false;
    s_textContains.clear();
    s_textContainsLoaded = false;
}

// ---- WukLinkText

void WukLinkText::SetLinkInfo(const std::string& linkText, std::shared_ptr<IWukLinkParam> linkParam) {
    m_param = std::move(linkParam);
    SetText(linkText);
}

void WukLinkText::OnPointerClick(Engine::PointerEventData&) {
    if (m_param) m_param->LinkOnClick();
}

// ---- WukHyperlinkText

void WukHyperlinkText::SetLinkInfo(const std::string& linkText, std::shared_ptr<IWukLinkParam> linkParam) {
    m_linkParam = std::move(linkParam);
    SetText(linkText);
}

// The stripped text and link ranges have to be ready before the next mesh build. The rebuild also
// drops the old boxes, so no link can be hit until that mesh exists.
void WukHyperlinkText::SetVerticesDirty() {
    WukText::SetVerticesDirty();
    RebuildOutput();
}

namespace {

// A '<' is allowed in a name, so a name may run into the next opener.
bool IsHrefChar(char c) { return c != '>' && !std::isspace(static_cast<unsigned char>(c)); }

// The next "<a href=name>shown</a>" at or after `from` (the shortest shown text); false when none.
// Each character is looked at a bounded number of times: an opener whose name runs to the end, or
// that no "</a>" follows, means no later opener can match either, and the openers inside a name that
// ends at a space fail at that same space.
bool NextHref(const std::string& s, size_t from, size_t& at, size_t& len, std::string& name, std::string& shown) {
    static const std::string open = "<a href=", close = "</a>";
    size_t p = s.find(open, from);
    while (p != std::string::npos) {
        Engine::WorkMeter::Add(p - from);
        size_t q = p + open.size();
        while (q < s.size() && IsHrefChar(s[q])) ++q;
        Engine::WorkMeter::Add(q - p);
        if (q >= s.size()) return false;
        if (q == p + open.size() || s[q] != '>') {
            // Resumes at the earliest opener that could contain the character at q, since one
            // ending before it would fail at q as well. In "<a href=x<a href=y>t</a>" the first
            // name stops at the space at 11, the search restarts at 4 and finds the opener at 9.
            // As q is at least p + 8, the subtraction cannot wrap.
            from = std::max(p + 1, q + 1 - open.size());
            p = s.find(open, from);
            continue;
        }
        size_t end = s.find(close, q + 1);
        Engine::WorkMeter::Add((end == std::string::npos ? s.size() : end) - q);
        if (end == std::string::npos) return false;
        at = p;
        len = end + close.size() - p;
        name = s.substr(p + open.size(), q - p - open.size());
        shown = s.substr(q + 1, end - q - 1);
        return true;
    }
    return false;
}

}  // namespace

void WukHyperlinkText::RebuildOutput() {
    m_HrefInfos.clear();
    std::string out;
    int outUnits = 0;
    size_t last = 0, at = 0, len = 0;
    std::string name, shown;
    while (NextHref(m_text, last, at, len, name, shown)) {
        std::string_view between(m_text.data() + last, at - last);
        out.append(between);
        outUnits += Utf16Length(between);
        int shownUnits = Utf16Length(shown);
        HyperlinkInfo info;
        // Four vertices are drawn per unit, and endIndex is the link's last vertex. In "abc<a
        // href=sword>Great Sword</a>def" 3 units come before the link and 11 are shown, giving 12
        // and (3 + 11) * 4 - 1 = 55.
        info.startIndex = outUnits * 4;
        info.endIndex = (outUnits + shownUnits) * 4 - 1;
        info.name = name;
        m_HrefInfos.push_back(std::move(info));
        out += shown;
        outUnits += shownUnits;
        last = at + len;
    }
    out.append(m_text, last, std::string::npos);
    m_OutputText = std::move(out);
}

void WukHyperlinkText::OnPopulateMesh(Engine::VertexHelper& vh) {
    // The base class draws m_text, so the stripped text takes its place for the call and the
    // markup returns afterwards. Without the second swap the next rebuild would find no links.
    std::swap(m_text, m_OutputText);
    Engine::Text::OnPopulateMesh(vh);
    std::swap(m_text, m_OutputText);
    const int count = vh.currentVertCount();
    Engine::UIVertex v;
    for (HyperlinkInfo& info : m_HrefInfos) {
        info.boxes.clear();
        // The mesh may hold fewer glyphs than the text; a link beyond its end gets no box.
        if (info.startIndex >= count) continue;
        vh.PopulateUIVertex(v, info.startIndex);
        Engine::Vector2 lo{v.position.x, v.position.y}, hi = lo;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            vh.PopulateUIVertex(v, i);
            Engine::Vector2 p{v.position.x, v.position.y};
            // Glyphs of a line run to the right, so a vertex left of the current box means the
            // link has wrapped. The box is closed and a new one starts at this vertex.
            if (p.x < lo.x) {
                info.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
                lo = hi = p;
            } else {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
        info.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
}

bool WukHyperlinkText::FindLink(Engine::Vector2 local, std::string& name) const {
    for (const HyperlinkInfo& info : m_HrefInfos)
        for (const Engine::Rect& box : info.boxes)
            if (box.Contains(local)) {
                name = info.name;
                return true;
            }
    return false;
}

void WukHyperlinkText::OnPointerClick(Engine::PointerEventData& data) {
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), data.position,
                                                                         data.pressEventCamera, local))
        return;
    std::string name;
    if (!FindLink(local, name)) return;
    // The clicked name must reach the link before the event is raised, because the listener added
    // in OnEnable runs LinkOnClick during Invoke.
    if (m_linkParam) m_linkParam->InitParam(name, {});
    m_OnHrefClick.Invoke(name);
}

void WukHyperlinkText::OnEnable() {
    WukText::OnEnable();
    // Token 0 means not listening, which keeps a repeated enable from running the link twice per
    // click.
    if (m_listenerToken == 0)
        m_listenerToken = m_OnHrefClick.AddListener([this](std::string) {
            if (m_linkParam) m_linkParam->LinkOnClick();
        });
}

void WukHyperlinkText::OnDisable() {
    if (m_listenerToken != 0) m_OnHrefClick.RemoveListener(m_listenerToken);
    m_listenerToken = 0;
    WukText::OnDisable();
}

// ---- WukImage

void WukImage::SetActive(bool value) {
    if (sceneObject()) sceneObject()->SetActive(value);
}

Engine::PolygonCollider2D* WukImage::Polygon() {
    // The lookup happens once and a miss is remembered too, so a collider added after the first
    // call is not noticed.
    if (!m_polygonLooked) {
        m_polygonLooked = true;
        _polygon = GetComponent<Engine::PolygonCollider2D>();
    }
    return _polygon.get();
}

// With a polygon, the polygon alone decides the hit; without one the base image's rule applies.
bool WukImage::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) {
    Engine::PolygonCollider2D* polygon = Polygon();
    if (polygon == nullptr) return Engine::Image::IsRaycastLocationValid(screenPoint, eventCamera);
    Engine::Vector3 world;
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                         world))
        return false;
    return polygon->OverlapPoint({world.x, world.y});
}

Engine::Texture2D* WukImage::TransparentTexture() {
    static Engine::Ref<Engine::Texture2D> s_TransparentTexture;
    if (!s_TransparentTexture) {
        s_TransparentTexture = Engine::Texture2D::Create(1, 1, "WukImageTransparent");
        s_TransparentTexture->SetPixels32({Engine::Color32(0, 0, 0, 0)});
    }
    return s_TransparentTexture.get();
}

Engine::Texture2D* WukImage::mainTexture() const {
    if (overrideSprite() == nullptr) {
        Engine::Mask* mask = GetComponent<Engine::Mask>();
        bool usedAsMask = mask != nullptr && mask->MaskEnabled();
        Engine::Color c = color();
        // Squared distance of the colour from opaque white. Only an untinted image without a
        // sprite becomes invisible; a tinted one, or one serving as an active mask, keeps the base
        // texture.
        float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
        if (!usedAsMask && d < 1e-10f) return TransparentTexture();
    }
    return Engine::Image::mainTexture();
}

void WukImage::OnPopulateMesh(Engine::VertexHelper& vh) {
    Engine::Image::OnPopulateMesh(vh);
    if (m_adjustSlice && type() == Type::Sliced && fillCenter()) AdjustSlice(vh);
}

// Expects nine quads of four vertices, column by column: 0 to 11 left, 12 to 23 middle, 24 to 35
// right.
void WukImage::AdjustSlice(Engine::VertexHelper& vh) {
    if (vh.currentVertCount() < 36 || overrideSprite() == nullptr) return;
    Engine::UIVertex v12, v15, v1, v2, v25, v26;
    vh.PopulateUIVertex(v12, 12);
    vh.PopulateUIVertex(v15, 15);
    // Vertices 12 and 15 lie on opposite sides of the middle column. If they are apart, the
    // borders fit and nothing needs cropping.
    if ((v12.position - v15.position).sqrMagnitude() >= 1e-10f) return;
    vh.PopulateUIVertex(v1, 1);
    vh.PopulateUIVertex(v2, 2);
    vh.PopulateUIVertex(v25, 25);
    vh.PopulateUIVertex(v26, 26);
    float w = overrideSprite()->rect().width;
    if (w <= 0) return;
    float uMin = v1.uv0.x, uWidth = v26.uv0.x - uMin;
    // Maps each border's drawn width to the same share of the sprite's width, so the border is cut
    // off instead of squeezed.
    float uLeft = uMin + uWidth * (v2.position.x - v1.position.x) / w;
    float uRight = uMin + uWidth * (v25.position.x - v26.position.x + w) / w;
    Engine::UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        // In a quad, vertices 0 and 1 are on the left and 2 and 3 on the right, so the edges
        // facing the middle are 2 and 3 in the left column and 0 and 1 in the right one.
        bool leftInner = i < 12 && (i % 4 == 2 || i % 4 == 3);
        bool rightInner = i >= 24 && (i % 4 == 0 || i % 4 == 1);
        if (!leftInner && !rightInner) continue;
        vh.PopulateUIVertex(v, i);
        v.uv0 = {leftInner ? uLeft : uRight, v.uv0.y, 0, 0};
        vh.SetUIVertex(v, i);
    }
}

}  // namespace WukGame
