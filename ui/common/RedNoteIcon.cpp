/*
 * Draws a red-dot badge for one node of the red-dot tree and redraws it when that node reports a
 * change. Every bind drops the previous subscription first; a following bind then subscribes and
 * refreshes at once, while a fixed count is drawn a single time. Refresh turns the node's state
 * into a dot flag and a number according to Type, and SetState turns those into enabled images and
 * text, or into a label.
 */
#include "ui/common/RedNoteIcon.h"

#include <string>

#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

void EnableDrawnPart(Engine::Behaviour* b, bool enabled) {
    if (b) b->SetEnabled(enabled);
}

}  // namespace

void RedNoteIcon::ScriptGenerator() {
    m_goNoteIcon = WidgetUtil::ObjectAt(*this, "m_goNoteIcon");
    m_imgRetNote = FindChildComponent<Engine::Image>("m_goNoteIcon/eff_RedPoint/eff_RedPoint_01_1/m_goShopRedPoint");
    m_goCountIcon = WidgetUtil::ObjectAt(*this, "m_goCountIcon");
    m_textCount = FindChildComponent<Engine::Text>("m_goCountIcon/m_textCount");
    m_goLabelIcon = WidgetUtil::ObjectAt(*this, "m_goLabelIcon");
    m_textLabel = FindChildComponent<Engine::Text>("m_goLabelIcon/m_textLabel");
}

void RedNoteIcon::OnCreate() {
    if (m_goCountIcon) m_imgRetCountNote = ComponentOf<Engine::Image>(m_goCountIcon);
    // The height found at creation is kept so that SetLabelIconLocalPosY can go back to it after a
    // screen has moved the label.
    if (m_goLabelIcon && m_goLabelIcon->transform()) m_labelPosY = m_goLabelIcon->transform()->localPosition().y;
    // The empty notify shows nothing until a screen binds the badge.
    Bind(RedNoteNotify::RNNNone, RedNoteType::All);
}

void RedNoteIcon::OnDestroy() { Unbind(); }

void RedNoteIcon::Unbind() {
    m_subscription.Reset();
    m_item.reset();
}

void RedNoteIcon::Bind(RedNoteNotify notify, RedNoteType type) { Bind(RedNoteMgr::Instance().GetRedNoteItem(notify), type); }

void RedNoteIcon::Bind(std::shared_ptr<RedNoteBaseItem> item, RedNoteType type) {
    Unbind();
    Type = type;
    m_item = std::move(item);
    if (!m_item) {
        SetState(nullptr, false, 0);
        return;
    }
    std::weak_ptr<const void> alive = LivenessToken();
    // The callback captures a raw this, so the weak token is tested first: once the badge is gone,
    // IsDestroyed must not be called on it.
    m_subscription = m_item->SubscribeValueChanged([this, alive](RedNoteBaseItem& changed) {
        if (!alive.expired() && !IsDestroyed()) Refresh(changed);
    });
    // The subscription reports later changes, so the present state has to be drawn here.
    Refresh(*m_item);
}

void RedNoteIcon::BindParam(RedNoteNotify notify, uint64_t param) {
    // Param is stored before Bind, because Bind refreshes at once and the refresh passes Param to
    // CheckParam.
    Param = param;
    Bind(notify, RedNoteType::Param);
}

void RedNoteIcon::BindParam(std::shared_ptr<RedNoteBaseItem> item, uint64_t param) {
    Param = param;
    Bind(std::move(item), RedNoteType::Param);
}

void RedNoteIcon::BindCount(RedNoteNotify notify, int32_t count) {
    Unbind();
    // The item is held for BoundItem, but nothing is subscribed, so Refresh does not run for it.
    m_item = RedNoteMgr::Instance().GetRedNoteItem(notify);
    SetState(m_item.get(), count > 0, count);
}

void RedNoteIcon::Refresh(RedNoteBaseItem& item) {
    bool dot = false;
    int32_t count = 0;
    switch (Type) {
        case RedNoteType::Note:
            dot = item.Note();
            break;
        case RedNoteType::Count:
        case RedNoteType::All:
            count = item.Count();
            dot = count > 0;
            break;
        case RedNoteType::Param:
            dot = item.CheckParam(Param);
            break;
        case RedNoteType::NoteCount:
            dot = item.Note();
            count = item.Count();
            break;
        case RedNoteType::Label:
            // The dot is the fallback for when SetState does not show the label, so any one of the
            // three signs lights it.
            dot = item.Note() || item.Count() > 0 || item.CheckParam(Param);
            break;
        default:
            // An unknown type leaves the display as it was.
            return;
    }
    SetState(&item, dot, count);
}

void RedNoteIcon::SetState(const RedNoteBaseItem* item, bool dot, int32_t count) {
    if (Type == RedNoteType::Label && item && item->LabelShowState()) {
        const int32_t changeLevel = item->ChangeLevel();
        const uint32_t level = CommonWidgetHooks::playerLevel ? CommonWidgetHooks::playerLevel() : 0u;
        // A change level of 0 sets no limit. With 30, a level 30 player still sees the label and a
        // level 31 player gets the dot. The comparison is signed and 64 bits wide, so a large
        // level cannot turn negative.
        if (changeLevel == 0 || static_cast<int64_t>(level) <= changeLevel) {
            SetDrawn(false);
            WidgetUtil::SetActive(m_goLabelIcon, true);
            if (m_textLabel) m_textLabel->SetText(item->TempLabel());
            return;
        }
    }
    WidgetUtil::SetActive(m_goLabelIcon, false);
    SetDrawn(dot);
    // A count of 98 is printed as it is; 99 already becomes "99+".
    if (m_textCount) m_textCount->SetText(count > kMaxShownCount ? std::string("99+") : std::to_string(count));
}

void RedNoteIcon::SetDrawn(bool drawn) {
    EnableDrawnPart(m_imgRetNote, drawn);
    EnableDrawnPart(m_imgRetCountNote, drawn);
    EnableDrawnPart(m_textCount, drawn);
}

// One enabled part is enough. The label is not looked at, so a badge that is showing its label
// reports false.
bool RedNoteIcon::Drawn() const {
    auto on = [](const Engine::Behaviour* b) { return b && b->enabled(); };
    return on(m_imgRetNote) || on(m_imgRetCountNote) || on(m_textCount);
}

bool RedNoteIcon::ShowCount() const { return m_textCount && m_textCount->sceneObject()->activeSelf(); }

void RedNoteIcon::SetShowCount(bool show) {
    if (show == ShowCount()) return;
    if (m_textCount) m_textCount->sceneObject()->SetActive(show);
    WidgetUtil::SetActive(m_goCountIcon, show);
    WidgetUtil::SetActive(m_goNoteIcon, !show);
    WidgetUtil::SetActive(m_goLabelIcon, false);
}

// The binding stays in place, so the next change of a followed node draws over this state.
void RedNoteIcon::ShowRedNode(bool state) {
    WidgetUtil::SetActive(m_goLabelIcon, false);
    EnableDrawnPart(m_imgRetNote, state);
    EnableDrawnPart(m_imgRetCountNote, false);
    EnableDrawnPart(m_textCount, false);
}

void RedNoteIcon::SetRedNoteScale(float s) {
    if (transform()) transform()->SetLocalScale({s, s, 1});
}

void RedNoteIcon::SetLabelIconLocalPosY(float y, bool isNormal) {
    if (!m_goLabelIcon) return;
    Engine::Transform* t = m_goLabelIcon->transform();
    Engine::Vector3 p = t->localPosition();
    p.y = isNormal ? m_labelPosY : y;
    t->SetLocalPosition(p);
}

void RedNoteIcon::Normal() {
    Engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Engine::RectTransform* parent = rt->parent() ? Engine::RectTransform::Of(rt->parent()) : nullptr;
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({kDefSize, kDefSize});
    if (parent == nullptr) return;
    const Engine::Rect r = parent->rect();
    // A parent of 72 by 54 gives a scale of 2 by 1.5, so the badge stretches with the parent's
    // shape. This replaces a scale set through SetRedNoteScale.
    rt->SetLocalScale({r.width / kDefSize, r.height / kDefSize, 1});
}

}  // namespace KyvGame
