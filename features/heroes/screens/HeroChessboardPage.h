/*
 * Declares a page that holds the cell of the board in use, the list area and a help tip, together
 * with the cell type itself. Being shown and being asked to refresh both lead to UpdatePage, so
 * the two redraw in the same way.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

// Declared outside the namespace because the class lives in the global one; the member below names
// it with a leading :: for the same reason.
class WukTextOutline;

namespace KyvGame {

class PlayerData;

// One board: its picture, title, buy area and use button. Boards have no content yet.
class HeroChessboardItem : public UIEventItem<HeroChessboardItem> {
public:
    // A text id, not a colour value; OnCreate resolves it once and keeps the resulting string.
    static constexpr int32_t kGrayColorText = 20250002;

    void ScriptGenerator() override;
    void OnCreate() override;
    void UpdateChessboard(uint32_t qipanID, bool hasActive, bool isUsing);
    void OnClickBuyBtn() {}
    void OnClickUseBtn() {}
    // Empty until OnCreate has run.
    const std::string& GrayColorText() const { return m_grayColorText; }

    Engine::Ref<Engine::Image> m_imgQiPan, m_imgQiPanBottom, m_imgTitle, m_imgCost;
    Engine::Ref<Engine::Text> m_textTitle, m_textUnlockTip, m_textCost;
    Engine::Ref<Engine::SceneObject> m_goBuy, m_goCanBuyTip, m_goCost;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnUse;

private:
    Engine::Ref<::WukTextOutline> m_titleOutline;
    std::string m_grayColorText;
    uint32_t m_qipanID = 0;
};

// The chessboard page: the board in use, the list of boards and a help tip.
class HeroChessboardPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int, int) override { UpdatePage(); }
    void RefreshCurrentChildPage() override { UpdatePage(); }

    void UpdatePage() {}
    void ShowHelp();
    // Null before OnCreate, and afterwards too if the player data, the template or the holder node
    // was missing.
    HeroChessboardItem* UseItem() const { return m_useChessboardItem; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Button> m_btnHelp;
    Engine::Ref<Engine::SceneObject> m_goChessboardTip;
    Engine::Ref<Engine::Transform> m_tfUseItem;
    Engine::Ref<Engine::Transform> m_tfAllChessboard;
    Engine::Ref<Engine::SceneObject> m_itemChessboard;

private:
    std::vector<HeroChessboardItem*> m_boardItemList;
    HeroChessboardItem* m_useChessboardItem = nullptr;
    PlayerData* m_playerData = nullptr;
};

}  // namespace KyvGame
