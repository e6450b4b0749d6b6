/*
 * Declares the server selection window and the two item types that fill its columns, tabs on the
 * left and worlds on the right. The window keeps the items in two vectors that are resized and
 * refilled whenever the directory is loaded or a tab is chosen. Each item keeps an id of its own,
 * which lets the window match items to an area or to the selected world without a second lookup
 * table.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class WorldInfo;

// A tab of the selector's left column: the recommended list or one server area.
class SvrSelectTab : public UIEventItem<SvrSelectTab> {
public:
    void ScriptGenerator() override;
    void SetText(const std::string& text);
    void UpdateUI(const std::string& name) { SetText(name); }
    void UpdateUI(int32_t beginIdx, int32_t endIdx);
    void SetState(bool selected);

    // Matched against the clicked area to decide which tab is highlighted; -1 marks a tab without
    // an area, such as the recommended one.
    int32_t AreaIdx = -1;
    Engine::Ref<Engine::SceneObject> m_goSelectNode;
    Engine::Ref<Engine::SceneObject> m_goNoSelectNode;
    Engine::Ref<Engine::Text> m_selectText;
    Engine::Ref<Engine::Text> m_noSelectText;
};

// One world of the selector's right column.
class SvrSelectItem : public UIEventItem<SvrSelectItem> {
public:
    void ScriptGenerator() override;
    void UpdateUI(const WorldInfo& world);
    void SetState(bool selected);

    // Holds 0 until UpdateUI has run, so it is meaningful only on a filled row.
    int32_t WorldId = 0;
    Engine::Ref<Engine::Text> m_textSvrName;
    Engine::Ref<Engine::Image> m_imgSvrState;
    Engine::Ref<Engine::RectTransform> m_rectLevelLayout;
    Engine::Ref<Engine::Text> m_textHeroLv;
    Engine::Ref<Engine::SceneObject> m_goSelectNode;
    Engine::Ref<Engine::SceneObject> m_goNoSelectNode;
};

// Picks the world to enter: the recommended tab, then one tab per server area.
class ServerSelectorUI : public UIWindow {
public:
    // Wait before the selected row is scrolled into view after an area tab has been opened.
    static constexpr float kScrollDelay = 0.04f;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // An action run after a pick (the settings screen's switch of server); may be empty.
    void Init(std::function<void()> action);
    void RefreshAllNode();
    void OnClickRecommond();
    void OnClickAreaBtn(SvrSelectTab* tab);
    void OnPick(const WorldInfo& world, bool fromRecommend);
    // Static, so it uses only its arguments; a null scroll or content makes it do nothing.
    static void JustCenterOnChild(Engine::ScrollRect* scroll, Engine::RectTransform* content, float itemHeight, int index);

    const std::vector<SvrSelectTab*>& Tabs() const { return m_svrSelectTabItems; }
    const std::vector<SvrSelectItem*>& Items() const { return m_allSvrItems; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textNormalTips;
    Engine::Ref<Engine::Text> m_textStopTips;
    Engine::Ref<Engine::Text> m_textHotTips;
    Engine::Ref<Engine::Transform> m_tfTabNode;
    Engine::Ref<Engine::ScrollRect> m_scrollLeft;
    Engine::Ref<Engine::RectTransform> m_rectRootLeft;
    Engine::Ref<Engine::SceneObject> m_itemLeftBtn;
    Engine::Ref<Engine::ScrollRect> m_scrollSvr;
    Engine::Ref<Engine::RectTransform> m_rectSvrList;
    Engine::Ref<Engine::SceneObject> m_itemSvr;
    Engine::Ref<Engine::Text> m_textLastLogin;
    Engine::Ref<Engine::SceneObject> m_goAllSvrNode;

private:
    // Takes pointers that must be valid and not null during the call, as each used entry is
    // dereferenced. The click handlers keep only the ids.
    void FillWorlds(const std::vector<const WorldInfo*>& worlds, bool fromRecommend);

    std::function<void()> m_action;
    std::vector<SvrSelectTab*> m_svrSelectTabItems;
    std::vector<SvrSelectItem*> m_allSvrItems;
    // Sorted worlds of the area opened last. The pointers are not owned, and the list is replaced
    // on the next click on a known area.
    std::vector<const WorldInfo*> m_tempList;
    // Holds at most one waiting scroll; a new one replaces it, and OnDestroy resets it.
    ScopedGameTimer m_gameTimerRight;
};

}  // namespace KyvGame
