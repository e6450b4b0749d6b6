/*
 * Fills the server selection window from WorldDirMgr and stores the player's pick back there.
 * RefreshAllNode builds the tabs and ends on the recommended one; a tab click chooses a list of
 * worlds, and FillWorlds turns that list into clickable rows. A row click ends in OnPick, which
 * sets the selected world, may save it and run the action handed to Init, and then closes the
 * window. The selected world id lives in WorldDirMgr and not in the window, so row highlighting
 * and the delayed scroll both read it from there.
 */
#include "ui/login/ServerSelectorUI.h"

#include <algorithm>

#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/WukPlatform.h"
#include "engine/ui/Layout.h"
#include "platform/EventLogReport.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/WidgetUtil.h"
#include "ui/login/LoginScreenHooks.h"

namespace KyvGame {

void SvrSelectTab::ScriptGenerator() {
    m_goSelectNode = WidgetUtil::ObjectAt(*this, "m_selectNode");
    m_goNoSelectNode = WidgetUtil::ObjectAt(*this, "m_noSelectNode");
    m_selectText = FindChildComponent<Engine::Text>("m_selectNode/m_selectText");
    m_noSelectText = FindChildComponent<Engine::Text>("m_noSelectNode/m_noSelectText");
}

// Both labels get the text because SetState shows one node and hides the other; the tab must read
// the same whichever is visible.
void SvrSelectTab::SetText(const std::string& text) {
    if (m_selectText) m_selectText->SetText(text);
    if (m_noSelectText) m_noSelectText->SetText(text);
}

// Builds a range caption from the two indices through a localized format, as an alternative to a
// plain area name.
void SvrSelectTab::UpdateUI(int32_t beginIdx, int32_t endIdx) { SetText(G::R(20020010, beginIdx, endIdx)); }

void SvrSelectTab::SetState(bool selected) {
    WidgetUtil::SetActive(m_goSelectNode.get(), selected);
    WidgetUtil::SetActive(m_goNoSelectNode.get(), !selected);
}

void SvrSelectItem::ScriptGenerator() {
    m_textSvrName = FindChildComponent<Engine::Text>("m_textSvrName");
    m_imgSvrState = FindChildComponent<Engine::Image>("m_imgSvrState");
    m_rectLevelLayout = FindChildComponent<Engine::RectTransform>("m_rectLevelLayout");
    m_textHeroLv = FindChildComponent<Engine::Text>("m_rectLevelLayout/m_textHeroLv");
    m_goSelectNode = WidgetUtil::ObjectAt(*this, "m_selectNode");
    m_goNoSelectNode = WidgetUtil::ObjectAt(*this, "m_noSelectNode");
}

// Keeps the world id on the row, because OnClickAreaBtn later searches the rows by it to find the
// one to scroll to.
void SvrSelectItem::UpdateUI(const WorldInfo& world) {
    WorldId = world.world_id;
    if (m_textSvrName) m_textSvrName->SetText(world.name);
    // SetSprite is a hook that may be unset; the state icon then keeps the sprite it already has.
    if (m_imgSvrState && LoginScreenHooks::SetSprite) LoginScreenHooks::SetSprite(*m_imgSvrState, world.StateIconName());
    const AccoundLoginInfo* info = WorldDirMgr::Instance().GetAccoundSvrLoginInfo(world.world_id);
    Engine::SceneObject* layout = m_rectLevelLayout ? m_rectLevelLayout->sceneObject() : nullptr;
    // The level block is shown only when the account has login info for this world. Without it the
    // method returns early, so the level text is not touched.
    WidgetUtil::SetActive(layout, info != nullptr);
    if (info == nullptr) return;
    if (m_textHeroLv) {
        m_textHeroLv->SetText(std::to_string(info->m_playerLevel));
        using Lang = LocalizationManager::ResLanguageType;
        if (LocalizationManager::Instance().CurrentLanguageType() == Lang::RES_LANGUAGE_TYPE_EN) {
            // As last sibling the level number comes after the other children of its layout, which
            // changes the reading order for English only.
            m_textHeroLv->transform()->SetAsLastSibling();
        }
    }
    // The text and the child order may just have changed, so the layout is recalculated at once
    // instead of waiting for the next layout pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectLevelLayout.get());
}

void SvrSelectItem::SetState(bool selected) {
    WidgetUtil::SetActive(m_goSelectNode.get(), selected);
    WidgetUtil::SetActive(m_goNoSelectNode.get(), !selected);
}

void ServerSelectorUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("SceneObject/m_btnClose");
    m_textNormalTips = FindChildComponent<Engine::Text>("SceneObject/serverStateGroup/stateTips/m_textNormalTips");
    m_textStopTips = FindChildComponent<Engine::Text>("SceneObject/serverStateGroup/stateTips (1)/m_textStopTips");
    m_textHotTips = FindChildComponent<Engine::Text>("SceneObject/serverStateGroup/stateTips (2)/m_textHotTips");
    m_tfTabNode = FindChild("SceneObject/m_tfTabNode");
    m_scrollLeft = FindChildComponent<Engine::ScrollRect>("SceneObject/AllSvrNode/LeftNode/m_scrollLeft");
    m_rectRootLeft = FindChildComponent<Engine::RectTransform>("SceneObject/AllSvrNode/LeftNode/m_scrollLeft/Viewport/m_rectRootLeft");
    m_itemLeftBtn = WidgetUtil::ObjectAt(*this, "SceneObject/AllSvrNode/LeftNode/m_scrollLeft/Viewport/m_rectRootLeft/m_itemLeftBtn");
    m_scrollSvr = FindChildComponent<Engine::ScrollRect>("SceneObject/AllSvrNode/SvrListNode/m_scrollSvr");
    m_rectSvrList = FindChildComponent<Engine::RectTransform>("SceneObject/AllSvrNode/SvrListNode/m_scrollSvr/Viewport/m_rectSvrList");
    m_itemSvr = WidgetUtil::ObjectAt(*this, "SceneObject/AllSvrNode/SvrListNode/m_scrollSvr/Viewport/m_rectSvrList/m_itemSvr");
    m_textLastLogin = FindChildComponent<Engine::Text>("SceneObject/m_textLastLogin");
    m_goAllSvrNode = WidgetUtil::ObjectAt(*this, "SceneObject/AllSvrNode");
    // The item templates are only copied.
    WidgetUtil::SetActive(m_itemLeftBtn.get(), false);
    WidgetUtil::SetActive(m_itemSvr.get(), false);
}

void ServerSelectorUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// If the directory finishes loading while the window is open, the tabs and rows are rebuilt. The
// rebuild also returns the player to the recommended tab.
void ServerSelectorUI::RegisterEvent() { AddUIEvent(ILoginUI_Event::OnLoadDirSuccess(), this, &ServerSelectorUI::RefreshAllNode); }

void ServerSelectorUI::Init(std::function<void()> action) {
    // An empty action leaves an earlier one in place, so passing null does not clear it.
    if (action) m_action = std::move(action);
}

void ServerSelectorUI::OnCreate() {
    if (m_textNormalTips) m_textNormalTips->SetText(G::R(20020008));
    if (m_textHotTips) m_textHotTips->SetText(G::R(20020009));
    if (m_textStopTips) m_textStopTips->SetText(G::R(20020006));
    WukGame::DEventLogReport::StartSelectServer(AccountAuthMgr::Instance().CurrUin());
    // Hidden for the lifetime of this window; OnDestroy shows the button again, so the two calls
    // must stay paired.
    if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(false);
    WidgetUtil::SetActive(m_goAllSvrNode.get(), true);
    RefreshAllNode();
    WorldDirMgr& dir = WorldDirMgr::Instance();
    const WorldInfo* last = dir.GetWorldInfo(dir.GetLastVisitWorldId());
    // The last visited world may be missing from the directory; the label is then emptied so that
    // it does not keep the text from the layout.
    if (m_textLastLogin) m_textLastLogin->SetText(last ? StringFormat::Format("上次登录：{0}", last->name) : std::string());
}

void ServerSelectorUI::OnDestroy() {
    if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(true);
    // Cancels a scroll that is still waiting, since its callback works on this window's controls.
    m_gameTimerRight.Reset();
}

void ServerSelectorUI::RefreshAllNode() {
    const std::vector<const ServerAreaData*> areas = WorldDirMgr::Instance().GetServerAreaList();
    // One tab more than there are areas, because the first is the recommended list. With 3 areas
    // there are 4 tabs, and tab 3 shows areas[2].
    AdjustIconNum<SvrSelectTab>(&m_svrSelectTabItems, static_cast<int>(areas.size()) + 1,
                                m_rectRootLeft ? m_rectRootLeft.get() : transform(), m_itemLeftBtn.get());
    for (size_t i = 0; i < m_svrSelectTabItems.size(); ++i) {
        SvrSelectTab* tab = m_svrSelectTabItems[i];
        if (tab == nullptr) continue;
        if (i == 0) {
            // No area stands behind the first tab, so it carries -1 and its handler ignores the
            // tab it receives.
            tab->AreaIdx = -1;
            tab->SetText(G::R(21042913));
            tab->BindClickEvent([this](SvrSelectTab*) { OnClickRecommond(); }, 0);
        } else {
            const ServerAreaData* area = areas[i - 1];
            tab->AreaIdx = area->AreaIdx();
            tab->SetText(area->AreaName());
            // The area index travels as the click parameter, and OnClickAreaBtn reads it back from
            // the tab.
            tab->BindClickEvent([this](SvrSelectTab* t) { OnClickAreaBtn(t); }, area->AreaIdx());
        }
    }
    // Must come after the tabs are built, since it sets their selected state as well as filling
    // the rows.
    OnClickRecommond();
}

// Shows the given worlds as rows and highlights the selected one. fromRecommend is passed on to
// OnPick, where it matters for what may be saved on iOS.
void ServerSelectorUI::FillWorlds(const std::vector<const WorldInfo*>& worlds, bool fromRecommend) {
    AdjustIconNum<SvrSelectItem>(&m_allSvrItems, static_cast<int>(worlds.size()),
                                 m_rectSvrList ? m_rectSvrList.get() : transform(), m_itemSvr.get());
    const int32_t selected = WorldDirMgr::Instance().SelectWorldId();
    for (size_t i = 0; i < m_allSvrItems.size() && i < worlds.size(); ++i) {
        SvrSelectItem* item = m_allSvrItems[i];
        if (item == nullptr) continue;
        item->UpdateUI(*worlds[i]);
        item->SetState(worlds[i]->world_id == selected);
        const int32_t worldId = worlds[i]->world_id;
        // The handler captures the id, not the WorldInfo pointer, and looks the world up again on
        // click. If the directory has changed and the id is gone, the click does nothing.
        item->BindClickEvent([this, worldId, fromRecommend](SvrSelectItem*) {
            if (const WorldInfo* world = WorldDirMgr::Instance().GetWorldInfo(worldId)) OnPick(*world, fromRecommend);
        });
    }
}

void ServerSelectorUI::OnClickRecommond() {
    WorldDirMgr& dir = WorldDirMgr::Instance();
    std::vector<const WorldInfo*> worlds = dir.GetAllHaveRoleDataSvrInfo();
    // Worlds where the account already has a role take precedence; the recommended worlds appear
    // only when there are none.
    if (worlds.empty()) worlds = dir.GetAllRecommendSvrInfo();
    for (size_t i = 0; i < m_svrSelectTabItems.size(); ++i) {
        if (m_svrSelectTabItems[i]) m_svrSelectTabItems[i]->SetState(i == 0);
    }
    FillWorlds(worlds, true);
}

void ServerSelectorUI::OnClickAreaBtn(SvrSelectTab* tab) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a
    // missing tab or an unexpected parameter falls back to -1.
    const int32_t* idx = tab ? std::any_cast<int32_t>(&tab->EventParam1()) : nullptr;
    const int32_t areaIdx = idx ? *idx : -1;
    for (SvrSelectTab* t : m_svrSelectTabItems) {
        if (t) t->SetState(t->AreaIdx == areaIdx);
    }
    const ServerAreaData* area = WorldDirMgr::Instance().GetSvrAreaData(areaIdx);
    if (area == nullptr) {
        // An unknown area clears the list, so rows of the previous tab do not stay under the newly
        // selected one.
        FillWorlds({}, false);
        return;
    }
    m_tempList = area->ListServer();
    // Orders the rows by ascending world id. The sort works on the window's own vector, so the
    // area's list keeps its order.
    std::stable_sort(m_tempList.begin(), m_tempList.end(),
                     [](const WorldInfo* a, const WorldInfo* b) { return a->world_id < b->world_id; });
    FillWorlds(m_tempList, false);
    const int32_t selected = WorldDirMgr::Instance().SelectWorldId();
    for (size_t i = 0; i < m_allSvrItems.size(); ++i) {
        if (m_allSvrItems[i] == nullptr || m_allSvrItems[i]->WorldId != selected) continue;
        // Drops a scroll still waiting from an earlier tab click, whose row index belonged to
        // another list.
        m_gameTimerRight.Reset();
        auto& timers = GameTimerMgr::Instance();
        std::weak_ptr<const void> alive = LivenessToken();
        Engine::RectTransform* itemRect = m_allSvrItems[i]->rectTransform();
        const float height = itemRect ? itemRect->sizeDelta().y : 0.0f;
        const int index = static_cast<int>(i);
        m_gameTimerRight = ScopedGameTimer(timers, timers.CreateOnceTimer("serverSelectorUIR", kScrollDelay, [this, alive, height, index] {
            // The token is tested first because IsDestroyed reads this object; once the window has
            // been freed, only the captured weak pointer may be used.
            if (alive.expired() || IsDestroyed()) return;
            JustCenterOnChild(m_scrollSvr.get(), m_rectSvrList.get(), height, index);
        }));
    }
}

// Scrolls so that the row at index sits at the top of the view, limited to the end of the content.
// With rows of 100, content of 1000 and a view of 400, the limit is 600: row 5 gives 500, while
// row 8 would give 800 and is held at 600. Content shorter than the view gives a limit of 0.
void ServerSelectorUI::JustCenterOnChild(Engine::ScrollRect* scroll, Engine::RectTransform* content, float itemHeight, int index) {
    if (scroll == nullptr || content == nullptr) return;
    const Engine::RectTransform* view = scroll->viewport();
    const float viewHeight = view ? view->sizeDelta().y : 0.0f;
    const float maxOffset = std::max(0.0f, content->sizeDelta().y - viewHeight);
    content->SetAnchoredPosition({content->sizeDelta().x, std::min(static_cast<float>(index) * itemHeight, maxOffset)});
    // Stops leftover scroll movement, which would otherwise carry the content away from the
    // position just set.
    scroll->StopMovement();
}

void ServerSelectorUI::OnPick(const WorldInfo& world, bool fromRecommend) {
    WorldDirMgr::Instance().SetSelectWorldId(world.world_id);
    if (m_action) {
        // Decides whether the pick is saved and the action run. H5, SDK and PC or editor builds
        // pass from any tab; iOS otherwise passes only for a pick from the recommended tab. In the
        // remaining cases the window just closes, with the world already selected in WorldDirMgr.
        const bool mayStore = WukGame::BaseConfigInfo::IsH5 || WukPlatform::IsSDKVersion() ||
                              WukPlatform::IsPcOrEditorPlatform() || (fromRecommend && WukPlatform::IsIosPlatform());
        if (!mayStore) {
            Close();
            return;
        }
        auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
        save.m_switchLoginSvrId = world.world_id;
        // Saved before the action runs, so the action already finds the new server id in the save
        // data.
        save.Save();
        // The local copy keeps the callable alive even if m_action is replaced while it runs.
        std::function<void()> action = m_action;
        action();
    }
    Close();
}

}  // namespace KyvGame
