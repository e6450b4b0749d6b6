/*
 * Turns a tagged string into rows of child labels and images under the component's object.
 * UpdateLabel is the way in: it fixes the settings, cuts the content, has ParseText split it into
 * segments, lets CreateElement build or reuse children row by row, and then AdjustElement aligns
 * them once the row sizes are final. LateUpdate keeps the emoji moving between layouts.
 * RichTextCfgHelper holds the shared tables that ParseText consults, so emoji codes, icon marker,
 * sprite tool and link creator must be installed before the layout that needs them.
 */
#include "ui/framework/kit/RichTextItem.h"

#include <algorithm>

#include "core/services/BaseConfigInfo.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

namespace WukGame {

namespace {

const std::string kColorStart = "<color=";
const std::string kColorClose = "</color>";
const std::string kSizeStart = "<size=";
const std::string kSizeClose = "</size>";

// One code point of a UTF-8 text: where it starts, how many bytes it takes, and its value.
struct CodePoint {
    size_t at = 0;
    size_t len = 1;
    char32_t value = 0;
    int units = 1;  // UTF-16 units
};

// The lead byte gives the length, and each following byte adds six bits: E4 BD A0 starts as 4,
// becomes 0x13D, then 0x4F60. A byte that fits no lead pattern counts as a character of its own,
// so the loop always moves on and the entries cover the whole string without gaps.
std::vector<CodePoint> Decode(const std::string& s) {
    std::vector<CodePoint> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        CodePoint cp;
        cp.at = i;
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the string falls back to single bytes, which keeps the
        // loop below from reading past the end.
        if (i + len > s.size()) len = 1;
        char32_t v = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cp.len = len;
        cp.value = v;
        cp.units = v >= 0x10000 ? 2 : 1;
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The content cut to at most max UTF-16 units, never inside a character.
std::string CapLength(const std::string& s, size_t max) {
    size_t units = 0;
    for (const CodePoint& cp : Decode(s)) {
        units += static_cast<size_t>(cp.units);
        // Tags count towards the limit too. With a limit of 2000 and 1999 units counted, a
        // two-unit character would make 2001, so the cut falls before it and 1999 units remain.
        if (units > max) return s.substr(0, cp.at);
    }
    return s;
}

// Needs at <= s.size(), as compare throws beyond that. At exactly the end it gives false for a
// non-empty tag.
bool StartsAt(const std::string& s, size_t at, const std::string& what) { return s.compare(at, what.size(), what) == 0; }

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty search text would match at every position, so it is turned away first. Stepping by
    // to.size() keeps the replacement itself from being searched again.
    if (from.empty()) return s;
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
    return s;
}

// Plain ASCII digits, at least one; a sign or a blank makes it false.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "[n|text|n|n|n|n]": a number, any text of one line (bars included), then four numbers.
bool IsLinkToken(const std::string& token) {
    if (token.size() < 2 || token.front() != '[' || token.back() != ']') return false;
    std::string_view body(token.data() + 1, token.size() - 2);
    if (body.find('\n') != std::string_view::npos) return false;
    std::vector<std::string_view> parts;
    for (size_t p = 0;;) {
        size_t bar = body.find('|', p);
        parts.push_back(body.substr(p, bar == std::string_view::npos ? std::string_view::npos : bar - p));
        if (bar == std::string_view::npos) break;
        p = bar + 1;
    }
    if (parts.size() < 6 || !AllDigits(parts.front())) return false;
    // Counting from the back lets the text hold bars: "[3|a|b|1|2|3|4]" splits into seven parts,
    // the last four are numbers, and "a|b" is the text.
    for (size_t i = parts.size() - 4; i < parts.size(); ++i)
        if (!AllDigits(parts[i])) return false;
    // The text between the first number and the last four: at least one character.
    return parts.size() > 6 || !parts[1].empty();
}

Engine::SceneObject* ObjectOf(const Engine::Component* c) { return c ? c->sceneObject() : nullptr; }

}  // namespace

void RTIParam::CheckValidWidth() {
    // A width below 1 stays as it is and means no wrapping for the walkers. With font 22 and icon
    // 24, a width of 10 becomes 24.
    if (OneLineWidth >= 1) OneLineWidth = std::max(OneLineWidth, std::max(FontSize, IconSize));
}

std::string TextGrammarData::SizeValue() const {
    // The pointer form of any_cast gives null instead of throwing, so a missing value or one of
    // another type reads as an empty string.
    const std::string* s = std::any_cast<std::string>(&parmValue);
    return s ? *s : std::string();
}

// ---- emoji

void ExpressionFrameData::AddOneFrameIcon(int frameIdx, const std::string& atlas, const std::string& icon) {
    if (static_cast<int>(m_listFrameIcon.size()) >= frameIdx)
        m_listFrameIcon.insert(m_listFrameIcon.begin() + std::max(0, frameIdx - 1), {atlas, icon});
    else
        m_listFrameIcon.emplace_back(atlas, icon);
}

// Starts again at the first frame on each layout, even when the entry is reused. Null frame data
// is accepted; NextFrame then does nothing.
void ExpressionRunData::Init(Engine::Image* img, std::shared_ptr<const ExpressionFrameData> frameData) {
    m_img = img;
    m_frameData = std::move(frameData);
    m_frameIdx = 0;
}

// Draws the current frame first and advances afterwards, so the first call after Init shows frame
// 0. Three frames run 0, 1, 2, 0.
void ExpressionRunData::NextFrame() {
    if (!m_frameData || m_frameData->m_listFrameIcon.empty()) return;
    if (m_frameIdx >= static_cast<int>(m_frameData->m_listFrameIcon.size())) m_frameIdx = 0;
    RichTextCfgHelper::SetSprite(m_img.get(), m_frameData->m_listFrameIcon[static_cast<size_t>(m_frameIdx)].second);
    if (++m_frameIdx >= static_cast<int>(m_frameData->m_listFrameIcon.size())) m_frameIdx = 0;
}

// ---- RichTextCfgHelper

void RichTextCfgHelper::SetSprite(Engine::Image* image, const std::string& name) {
    if (m_spriteTool) m_spriteTool->SetSprite(image, name, false);
}

// Null also serves as the answer "not an emoji" when ParseText classifies a bracketed token.
std::shared_ptr<const ExpressionFrameData> RichTextCfgHelper::GetExpressionData(const std::string& code) {
    auto it = m_dicExpression.find(code);
    return it == m_dicExpression.end() ? nullptr : it->second;
}

void RichTextCfgHelper::AddExpressData(const std::string& code, const std::string& atlas, const std::string& icon,
                                       int frameNo) {
    // Later frames extend the same shared object, so run data that already holds it sees them as
    // well.
    auto& entry = m_dicExpression[code];
    if (!entry) entry = std::make_shared<ExpressionFrameData>();
    entry->AddOneFrameIcon(frameNo, atlas, icon);
}

// Null when no creator is installed or the creator returns none; WalkLink then draws nothing for
// the token.
std::shared_ptr<IWukLinkParam> RichTextCfgHelper::CreateLinkParam(const std::string& formatString) {
    if (!LinkParamCreator) return nullptr;
    std::shared_ptr<IWukLinkParam> param = LinkParamCreator->CreateParam();
    if (param) param->InitParam(formatString, {});
    return param;
}

std::string RichTextCfgHelper::GetAtlasName(const std::string& sprite) {
    auto it = m_specialSpriteAtlasName.find(sprite);
    return it == m_specialSpriteAtlasName.end() ? m_commonAtlasName : it->second;
}

// The sprite tool is just forgotten, not deleted. Run data still holding frame data keeps it alive
// through its shared_ptr after the table is cleared.
void RichTextCfgHelper::Reset() {
    LinkParamCreator.reset();
    m_dicExpression.clear();
    m_specialSpriteAtlasName.clear();
    m_spriteTool = nullptr;
    m_commonAtlasName.clear();
    m_iconPrefix.clear();
}

// ---- parsing

std::vector<TextGrammarData> RichTextItem::ParseText(const std::string& input, const std::any& exData) {
    // With "[x]" as an emoji code, "a<color=red>b[x]c</color>d" gives five segments: plain a, red
    // b, the emoji, red c, plain d.
    const std::string content = ReplaceAll(input, "\t", "    ");
    std::vector<TextGrammarData> done;
    // A stack of the open colours, innermost last. In "<color=red>a<color=blue>b</color>c</color>"
    // the first close tag pops blue, and c is red again.
    std::vector<std::string> colours;
    TextGrammarData cur;
    auto finish = [&] { done.push_back(std::move(cur)); cur = TextGrammarData(); };
    // Starts the segment after a token or a close tag in the colour that is still open. The size
    // is not carried over, so that text runs at the label's own font size.
    auto continuation = [&] {
        cur = TextGrammarData();
        if (!colours.empty()) {
            cur.type = TextFormatType::Color;
            cur.formatString = colours.back();
        }
    };
    const std::string& marker = RichTextCfgHelper::IconPrefix();
    size_t i = 0;
    while (i < content.size()) {
        if (StartsAt(content, i, kColorStart)) {
            size_t close = content.find('>', i + kColorStart.size());
            // An opening tag without its '>' is not a tag: the code falls through and its
            // characters are copied as text.
            if (close != std::string::npos) {
                finish();
                std::string colour = content.substr(i + kColorStart.size(), close - i - kColorStart.size());
                size_t next = close + 1;
                // Stays without a value unless a size tag follows the colour tag directly;
                // ShowText uses has_value() to decide whether to write size tags.
                std::any size;
                if (StartsAt(content, next, kSizeStart)) {
                    size_t sizeClose = content.find('>', next + kSizeStart.size());
                    if (sizeClose != std::string::npos) {
                        size = content.substr(next + kSizeStart.size(), sizeClose - next - kSizeStart.size());
                        next = sizeClose + 1;
                    }
                }
                cur.type = TextFormatType::Color;
                cur.formatString = colour;
                cur.parmValue = std::move(size);
                colours.push_back(colour);
                i = next;
                continue;
            }
        }
        if (StartsAt(content, i, kColorClose)) {
            finish();
            // A close tag with no open colour is swallowed and merely splits the text.
            if (!colours.empty()) colours.pop_back();
            continuation();
            i += kColorClose.size();
            continue;
        }
        // Dropped from the text, since ShowText writes its own closing tag around every piece of a
        // sized segment.
        if (StartsAt(content, i, kSizeClose)) {
            i += kSizeClose.size();
            continue;
        }
        // A token runs to the first ']' and is tested as emoji, then icon, then link; the first
        // match wins. Anything else is copied whole, so colour tags inside such brackets are not
        // parsed here.
        if (content[i] == '[') {
            size_t close = content.find(']', i + 1);
            if (close != std::string::npos) {
                std::string token = content.substr(i, close - i + 1);
                if (RichTextCfgHelper::GetExpressionData(token)) {
                    finish();
                    done.push_back({TextFormatType::Face, token, {}, {}});
                    continuation();
                } else if (!marker.empty() && token.find(marker) != std::string::npos) {
                    finish();
                    // Removes the marker and the closing bracket. With a marker of "[icon:", the
                    // token "[icon:gold]" leaves the sprite name "gold"; the opening bracket goes
                    // because that marker contains it.
                    done.push_back({TextFormatType::Icon, ReplaceAll(ReplaceAll(token, marker, ""), "]", ""), {}, {}});
                    continuation();
                } else if (IsLinkToken(token)) {
                    finish();
                    done.push_back({TextFormatType::Link, token, {}, exData});
                    continuation();
                } else {
                    cur.text += token;
                }
                i = close + 1;
                continue;
            }
        }
        cur.text += content[i];
        ++i;
    }
    finish();
    // Splitting pushes an empty segment wherever tags or tokens touch. Empty colour segments stay
    // in the result, but WalkText makes no label for them.
    std::erase_if(done, [](const TextGrammarData& d) { return d.type == TextFormatType::None && d.text.empty(); });
    return done;
}

std::pair<std::string, std::string> RichTextItem::StripColorGrammar(const std::string& text) {
    if (text.size() < kColorStart.size() + kColorClose.size() || !text.starts_with(kColorStart) ||
        !text.ends_with(kColorClose))
        return {text, {}};
    // "<color=red>Sword</color>" becomes "red>Sword</color>"; the part before the first '>' is the
    // colour, and the rest loses its close tag to give "Sword".
    std::string s = ReplaceAll(text, kColorStart, "");
    size_t close = s.find('>');
    std::string colour;
    if (close != std::string::npos) {
        colour = s.substr(0, close);
        s = s.substr(close + 1);
    }
    return {ReplaceAll(s, kColorClose, ""), colour};
}

// ---- item

RichTextItem::RichTextItem(const RichTextItem& other)
    : Engine::Behaviour(other), m_font(other.m_font), m_fontSize(other.m_fontSize), m_richText(other.m_richText),
      m_fontColor(other.m_fontColor), m_iconSize(other.m_iconSize), m_textPivotType(other.m_textPivotType),
      m_textSpaceY(other.m_textSpaceY), m_oneLineWidth(other.m_oneLineWidth), m_shadowEffect(other.m_shadowEffect),
      m_outlineEffect(other.m_outlineEffect), m_effDistance(other.m_effDistance), m_effColor(other.m_effColor),
      IconOffset(other.IconOffset), EXPRESSION_FRAME_STRIDE_TIME(other.EXPRESSION_FRAME_STRIDE_TIME) {}

Engine::RectTransform* RichTextItem::RectTrans() const {
    return sceneObject() ? Engine::RectTransform::Of(sceneObject()->transform()) : nullptr;
}

Engine::Vector2 RichTextItem::Size() const {
    Engine::RectTransform* rt = RectTrans();
    return rt ? rt->rect().size() : Engine::Vector2();
}

// Used for measuring; StyleLabel hands the label m_font as it is, even when that is null.
Engine::Font* RichTextItem::FontOrDefault() const { return m_font ? m_font.get() : Engine::Font::GetDefault(); }

// Overwrites every setting except Content, so a value meant for one call has to be set after this
// runs.
void RichTextItem::ApplyTemplate(RTIParam& p) const {
    p.PivotType = m_textPivotType;
    p.FontSize = m_fontSize;
    p.TextColor = m_fontColor;
    p.IconSize = m_iconSize;
    p.TextSpaceY = m_textSpaceY;
    p.OneLineWidth = m_oneLineWidth;
    p.m_shadowEffect = m_shadowEffect;
    p.m_outlineEffect = m_outlineEffect;
    p.EffDistance = m_effDistance;
    p.EffColor = m_effColor;
    p.RichText = m_richText;
}

void RichTextItem::UpdateLabel(const std::string& content) { UpdateLabel(content, m_fontColor); }

void RichTextItem::UpdateLabel(const std::string& content, Engine::Color fontColor) {
    RTIParam p(content);
    ApplyTemplate(p);
    p.TextColor = fontColor;
    // Passes false because the template is already applied; applying it again would overwrite
    // fontColor.
    UpdateLabel(std::move(p), false);
}

void RichTextItem::UpdateLabel(RTIParam param, bool bUseTemplateData) {
    if (bUseTemplateData) ApplyTemplate(param);
    // Comes after the template, which may have replaced the width and both sizes it compares.
    param.CheckValidWidth();
    param.Content = CapLength(param.Content, kMaxContentLength);
    m_rtParam = std::move(param);
    // Links take the extra data held at this moment, so UpdateExData has to be called before
    // UpdateLabel to affect this layout.
    std::vector<TextGrammarData> segments = ParseText(m_rtParam.Content, m_exData);
    CreateElement(segments);
    AdjustElement();
    m_runTime = 0;
    m_contentRowNum = static_cast<int>(m_rows.size());
    // Draws the first emoji frame now instead of one stride later; the timer was reset above so
    // that this frame gets its full time.
    UpdateExpressFrame();
}

// The children of the previous layout, handed out again in order. Each next index marks how far
// its pool is used up; CreateElement destroys what lies beyond it.
struct RichTextItem::Pools {
    std::vector<Engine::Ref<WukText>> labels;
    std::vector<Engine::Ref<Engine::Image>> icons;
    std::vector<Engine::Ref<WukLinkText>> links;
    size_t nextLabel = 0, nextIcon = 0, nextLink = 0;
    template <class T>
    static T* Take(std::vector<Engine::Ref<T>>& pool, size_t& next) {
        // Entries that give null are passed over and count as used.
        while (next < pool.size()) {
            T* t = pool[next++].get();
            if (t) return t;
        }
        return nullptr;
    }
};

// Needs an owner object, as it is dereferenced unchecked. The transform is swapped for a
// RectTransform before parenting, because the layout positions and sizes children through one.
Engine::SceneObject* RichTextItem::NewChild(const std::string& name) {
    Engine::SceneObject* go = Engine::SceneObject::Create(name);
    go->ReplaceTransform(std::make_unique<Engine::RectTransform>());
    go->SetLayer(sceneObject()->layer());
    go->transform()->SetParent(sceneObject()->transform(), false);
    return go;
}

namespace {
// Reused children still carry their old placement, so everything is reset. With anchors and pivot
// at the top left, x counts rightwards from the owner's corner and rows go down with negative y.
void PlaceTopLeft(Engine::Component* c) {
    Engine::Transform* t = c->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::identity());
    if (auto* rt = Engine::RectTransform::Of(t)) {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
    }
}
}  // namespace

void RichTextItem::CreateElement(const std::vector<TextGrammarData>& segments) {
    Pools pools;
    pools.labels = std::move(m_listLabel);
    pools.icons = std::move(m_listIcon);
    pools.links = std::move(m_listLink);
    // A moved-from vector has no guaranteed content, so the lists are cleared before they are
    // refilled.
    m_listLabel.clear();
    m_listIcon.clear();
    m_listLink.clear();
    m_rows.clear();
    int emojiIndex = 0;
    for (const TextGrammarData& seg : segments) {
        // Row() reads m_rows.back(), so a row must exist before anything is placed. Content
        // without segments leaves no rows and a size of zero.
        if (m_rows.empty()) NewRow();
        switch (seg.type) {
        case TextFormatType::Face:
        case TextFormatType::Icon:
            PlaceImage(pools, seg, emojiIndex);
            break;
        case TextFormatType::Link:
            WalkLink(pools, seg);
            break;
        case TextFormatType::None:
        case TextFormatType::Color:
            WalkText(pools, seg);
            break;
        case TextFormatType::ColorClose:
            break;
        }
    }
    // Cuts the entries left from a layout with more emoji, so that NextFrame no longer drives
    // their images.
    m_listExpRunData.resize(static_cast<size_t>(emojiIndex));
    auto destroyRest = [](auto& pool, size_t from) {
        for (size_t i = from; i < pool.size(); ++i)
            if (Engine::SceneObject* go = ObjectOf(pool[i].get())) Engine::Destroy(go, 0);
    };
    destroyRest(pools.labels, pools.nextLabel);
    destroyRest(pools.icons, pools.nextIcon);
    destroyRest(pools.links, pools.nextLink);
    int width = 0, height = 0;
    for (const TextRowData& r : m_rows) {
        width = std::max(width, r.rowWidth);
        height += r.rowHeight;
    }
    // The widest row and the sum of the row heights become the owner's size. AdjustElement reads
    // that width back to align rows, so this has to happen first.
    if (Engine::RectTransform* rt = RectTrans()) {
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, static_cast<float>(width));
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, static_cast<float>(height));
    }
}

void RichTextItem::PlaceImage(Pools& pools, const TextGrammarData& seg, int& emojiIndex) {
    Engine::Image* img = Pools::Take(pools.icons, pools.nextIcon);
    if (img == nullptr) {
        img = NewChild("sprite_icon")->AddComponent<WukImage>();
    }
    PlaceTopLeft(img);
    m_listIcon.emplace_back(img);
    if (seg.type == TextFormatType::Icon) {
        RichTextCfgHelper::SetSprite(img, seg.formatString);
    } else {
        // Run data is reused by emoji order; the list grows when this layout has more emoji than
        // the last.
        if (static_cast<int>(m_listExpRunData.size()) <= emojiIndex) m_listExpRunData.emplace_back();
        m_listExpRunData[static_cast<size_t>(emojiIndex++)].Init(img, RichTextCfgHelper::GetExpressionData(seg.formatString));
    }
    img->SetNativeSize();
    Engine::RectTransform* rt = img->rectTransform();
    Engine::Vector2 native = rt->sizeDelta();
    const float iconSize = static_cast<float>(m_rtParam.IconSize);
    // An image without a sprite has no aspect to keep: it stays square.
    float w = native.y > 0 ? native.x / native.y * iconSize : iconSize;
    rt->SetSizeDelta({w, iconSize});
    if (m_rtParam.OneLineWidth > 0 && static_cast<float>(Row().rowWidth) + w > static_cast<float>(m_rtParam.OneLineWidth))
        NewRow();
    // A provisional place; AdjustElement sets the final one when alignment and row height are
    // known.
    rt->SetAnchoredPosition({static_cast<float>(Row().rowWidth), 0});
    Row().AddElem(seg.type, rt);
    Row().rowWidth += static_cast<int>(w);
    Row().rowHeight = std::max(Row().rowHeight, static_cast<int>(iconSize));
}

void RichTextItem::StyleLabel(WukText* label, bool setRichText) {
    PlaceTopLeft(label);
    label->SetColor(m_rtParam.TextColor);
    label->SetFont(m_font.get());
    label->SetFontSize(m_rtParam.FontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    // Links pass false, which leaves the rich-text setting of their label untouched.
    if (setRichText) label->SetSupportRichText(m_rtParam.RichText);
    Engine::SceneObject* go = label->sceneObject();
    // Outline derives from shadow: look for the exact kinds.
    Engine::Shadow* shadow = nullptr;
    Engine::Outline* outline = nullptr;
    // Reused labels may carry effects from earlier settings. The first of each kind is kept and
    // switched on or off, so repeated layouts don't pile up components.
    for (Engine::Shadow* s : go->GetComponents<Engine::Shadow>()) {
        if (auto* o = dynamic_cast<Engine::Outline*>(s)) outline = outline ? outline : o;
        else shadow = shadow ? shadow : s;
    }
    if (m_rtParam.m_shadowEffect) {
        if (!shadow) shadow = go->AddComponent<Engine::Shadow>();
        shadow->SetEnabled(true);
        shadow->SetEffectColor(m_rtParam.EffColor);
    } else if (shadow) {
        shadow->SetEnabled(false);
    }
    if (m_rtParam.m_outlineEffect) {
        if (!outline) outline = go->AddComponent<Engine::Outline>();
        outline->SetEnabled(true);
        outline->SetEffectColor(m_rtParam.EffColor);
        outline->SetEffectDistance(m_rtParam.EffDistance);
    } else if (outline) {
        outline->SetEnabled(false);
    }
}

void RichTextItem::ShowText(Pools& pools, const std::string& text, const TextGrammarData& seg) {
    WukText* label = Pools::Take(pools.labels, pools.nextLabel);
    if (label == nullptr) label = NewChild("label_info")->AddComponent<WukText>();
    m_listLabel.emplace_back(label);
    StyleLabel(label, true);
    Row().AddElem(seg.type, label->rectTransform());
    // Must come before the size is set below, which reads the row height. Font size 22 with
    // spacing 4 asks for 26, and a taller row stays as it is.
    Row().SetHeight(m_rtParam.FontSize, m_rtParam.TextSpaceY);
    std::string shown = text;
    if (seg.type == TextFormatType::Color) {
        std::string size = seg.SizeValue();
        // Every piece gets complete tags of its own, because a segment broken over rows ends up in
        // separate labels. Red with size 30 turns "Hi" into
        // "<color=red><size=30>Hi</size></color>".
        shown = seg.parmValue.has_value() ? kColorStart + seg.formatString + ">" + kSizeStart + size + ">" + text +
                                                kSizeClose + kColorClose
                                          : kColorStart + seg.formatString + ">" + text + kColorClose;
    }
    label->SetText(shown);
    // The row grows by the width the label reports for the tagged text, not by the advances
    // WalkText summed to find the break; the text must be set first.
    int width = static_cast<int>(label->preferredWidth());
    Row().rowWidth += width;
    label->rectTransform()->SetSizeDelta({static_cast<float>(width), static_cast<float>(Row().rowHeight)});
}

// Takes the width WalkLink summed instead of asking the label. All pieces of a link share one
// param, so each row's part refers to the same link.
void RichTextItem::ShowLinkText(Pools& pools, const std::string& text, const std::shared_ptr<IWukLinkParam>& param,
                                int width, const std::string& colour) {
    WukLinkText* label = Pools::Take(pools.links, pools.nextLink);
    if (label == nullptr) label = NewChild("link_text_info")->AddComponent<WukLinkText>();
    m_listLink.emplace_back(label);
    StyleLabel(label, false);
    Row().AddElem(TextFormatType::Link, label->rectTransform());
    Row().SetHeight(m_rtParam.FontSize, m_rtParam.TextSpaceY);
    Row().rowWidth += width;
    label->SetLinkInfo(colour.empty() ? text : kColorStart + colour + ">" + text + kColorClose, param);
    label->rectTransform()->SetSizeDelta({static_cast<float>(width), static_cast<float>(Row().rowHeight)});
}

void RichTextItem::WalkLink(Pools& pools, const TextGrammarData& seg) {
    std::shared_ptr<IWukLinkParam> param = RichTextCfgHelper::CreateLinkParam(seg.formatString);
    if (!param) return;
    // CreateLinkParam initialised it with an empty value; this second call supplies the owner's
    // extra data before the text is read.
    param->InitParam(seg.formatString, m_exData);
    auto [text, colour] = StripColorGrammar(param->GetText());
    Engine::Font* font = FontOrDefault();
    font->RequestCharactersInTexture(text, m_rtParam.FontSize);
    const int limit = m_rtParam.OneLineWidth;
    std::string piece;
    int pieceWidth = 0;
    std::vector<CodePoint> cps = Decode(text);
    for (size_t k = 0; k < cps.size();) {
        int adv = font->Advance(cps[k].value, m_rtParam.FontSize);
        // A character wider than the whole line is still accepted on an empty row. Otherwise the
        // loop would open new rows for ever without advancing.
        bool emptyRow = Row().rowWidth == 0 && piece.empty();
        if (limit <= 0 || Row().rowWidth + pieceWidth + adv <= limit || emptyRow) {
            piece.append(text, cps[k].at, cps[k].len);
            pieceWidth += adv;
            ++k;
            continue;
        }
        // The piece is empty here if an earlier segment has filled the row; k stays put, so the
        // same character is tried again on the new row.
        ShowLinkText(pools, piece, param, pieceWidth, colour);
        piece.clear();
        pieceWidth = 0;
        NewRow();
    }
    if (!piece.empty()) ShowLinkText(pools, piece, param, pieceWidth, colour);
}

void RichTextItem::WalkText(Pools& pools, const TextGrammarData& seg) {
    const std::string& text = seg.text;
    Engine::Font* font = FontOrDefault();
    font->RequestCharactersInTexture(text, m_rtParam.FontSize);
    const int limit = m_rtParam.OneLineWidth;
    // Rows break at spaces for this area type; for the others they break at whichever character no
    // longer fits.
    const bool wordWrap = BaseConfigInfo::LocalAreaType == LocalAreaType::US;
    std::vector<CodePoint> cps = Decode(text);
    size_t pieceStart = 0;  // index of the piece's first character
    int pieceWidth = 0;
    // Index of the last space accepted in the whole segment. It is not reset per row, so the break
    // below checks that it lies within the current piece.
    long lastSpace = -1;
    auto pieceText = [&](size_t end) {
        size_t from = pieceStart < cps.size() ? cps[pieceStart].at : text.size();
        size_t to = end < cps.size() ? cps[end].at : text.size();
        return text.substr(from, to - from);
    };
    for (size_t k = 0; k < cps.size();) {
        char32_t ch = cps[k].value;
        if (ch == U'\n') {
            // Runs for an empty piece too: the blank line in "a\n\nb" gets an empty label, and
            // with it a normal text height.
            ShowText(pools, pieceText(k), seg);
            NewRow();
            pieceStart = k + 1;
            pieceWidth = 0;
            ++k;
            continue;
        }
        int adv = font->Advance(ch, m_rtParam.FontSize);
        bool emptyRow = Row().rowWidth == 0 && k == pieceStart;
        if (limit <= 0 || Row().rowWidth + pieceWidth + adv <= limit || emptyRow) {
            if (ch == U' ') lastSpace = static_cast<long>(k);
            pieceWidth += adv;
            ++k;
            continue;
        }
        size_t end = k;
        // With characters 10 wide and a limit of 60, "to be or" overflows at the 'o' of "or". The
        // last space is at index 5, so the row shows "to be" and the next one starts with that
        // space.
        if (wordWrap && ch != U' ' && lastSpace >= 0) {
            long since = static_cast<long>(k) - lastSpace;
            long held = static_cast<long>(k - pieceStart);
            // since < held means the space lies after the piece's first character. Breaking at a
            // space in first place would give an empty piece and return to the same spot
            // endlessly.
            if (since >= 1 && since < held) end = static_cast<size_t>(lastSpace);
        }
        ShowText(pools, pieceText(end), seg);
        NewRow();
        pieceStart = end;
        pieceWidth = 0;
        // Goes back to the break point, so characters after the space are measured again for the
        // new row.
        k = end;
    }
    // Text ending in a line break has nothing left here; its last row stays without a label but
    // still counts as a row.
    if (pieceStart < cps.size()) ShowText(pools, pieceText(cps.size()), seg);
}

void RichTextItem::AdjustElement() {
    const float itemWidth = Size().x;
    float y = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const TextRowData& row = m_rows[r];
        // The step between rows is the mean of their heights: 22 and 30 give 26.
        if (r > 0) y -= static_cast<float>(m_rows[r - 1].rowHeight) * 0.5f + static_cast<float>(row.rowHeight) * 0.5f;
        float offset = 0;
        // With an owner width of 150 and a row of 100, Right shifts the row by 50 and Center by
        // 25; the other pivots leave it at 0.
        if (m_rtParam.PivotType == TextPivotType::Right) offset = itemWidth - static_cast<float>(row.rowWidth);
        else if (m_rtParam.PivotType == TextPivotType::Center) offset = (itemWidth - static_cast<float>(row.rowWidth)) * 0.5f;
        float x = 0;
        for (const TextElemData& e : row.listElemData) {
            Engine::RectTransform* rt = e.rect.get();
            if (rt == nullptr) continue;
            Engine::Vector2 size = rt->sizeDelta();
            // An icon keeps its size and is shifted by half the height difference: 24 in a row of
            // 30 moves 3 down, before IconOffset. Other elements, emoji included, are stretched to
            // the final row height, which was not yet known when they were placed.
            if (e.type == TextFormatType::Icon) {
                rt->SetAnchoredPosition({x + offset + IconOffset.x,
                                         y + (size.y - static_cast<float>(row.rowHeight)) * 0.5f + IconOffset.y});
            } else {
                rt->SetAnchoredPosition({x + offset, y});
                rt->SetSizeDelta({size.x, static_cast<float>(row.rowHeight)});
            }
            x += size.x;
        }
    }
}

void RichTextItem::UpdateExpressFrame() {
    for (ExpressionRunData& d : m_listExpRunData) d.NextFrame();
}

void RichTextItem::LateUpdate() {
    // Advances at most one frame per call and carries the excess over: 0.16 with a stride of 0.15
    // leaves 0.01. After a long pause the backlog is worked off one frame per call.
    if (m_runTime >= EXPRESSION_FRAME_STRIDE_TIME) {
        m_runTime -= EXPRESSION_FRAME_STRIDE_TIME;
        UpdateExpressFrame();
    }
    m_runTime += Engine::Time::deltaTime();
}

}  // namespace WukGame
