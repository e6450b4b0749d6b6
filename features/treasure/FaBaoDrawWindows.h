#pragma once

// A treasure draw's answer as windows: the draw animation, the one-by-one display of the treasures
// worth a close look, and the result cards with drawing again.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/CardDraw.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace WukGame {
class UIEffectSortingLayer;
}  // namespace WukGame

namespace ResDef {
class FaBaoNewBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class FaBaoItem;

using FaBaoDrawEntry = std::shared_ptr<const net::CSChouKaFabaoEntry>;

struct FaBaoDrawCardDisplayParam {
    std::vector<FaBaoDrawEntry> FaBaoList;
    std::vector<FaBaoDrawEntry> HighQualityList;
    std::vector<FaBaoDrawEntry> NewList;
    std::shared_ptr<const net::CSBootyAwardList> SuiPianList;
    uint32_t PoolID = 0;
    int32_t DrawCnt = 0;
};

namespace FaBaoDraw {
// The treasures active when a draw is sent: "new" is judged against them, whichever of the answer and
// the treasure notification comes first. The summon's request calls it as the draw goes out; the
// token names that draw.
uint64_t RecordBeforeDraw();
// The draw of the token has ended (answered, refused, timed out or never sent): its record goes.
void EndDraw(uint64_t token);
void Request(uint32_t poolID, bool multi);
// The answer's treasures sorted into the display lists (new: not active when the draw was sent, or
// when no draw was recorded, not active now).
FaBaoDrawCardDisplayParam MakeParam(const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt);
// Opens the animation, or with skip the display at once.
void Show(const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt, bool skip);
// Drops any record (the role's logout, displays made without a draw).
void ClearRecord();
bool HasRecord();
}  // namespace FaBaoDraw

class FaBaoDrawCardAnimatorUI : public UIWindow {
public:
    static constexpr float kWait = 2.23f;
    static constexpr uint32_t kSoundStop = 282, kSoundDraw = 524;

    void ScriptGenerator() override;
    void OnDestroy() override;
    void Play(const FaBaoDrawCardDisplayParam& param);
    static uint32_t GetHighestQuality(const FaBaoDrawCardDisplayParam& param);
    // 313 - q for q 3..6, else 307.
    static uint32_t GetShowEffectID(uint32_t quality);
    uint32_t HighestQuality() const { return m_highestQuality; }

    Engine::Ref<Engine::SceneObject> m_goSkeleton;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<Engine::Image> m_imgWhiteMask;

private:
    void HandOver();

    uint32_t m_highestQuality = 0;
    WukGame::UIEffectSortingLayer* m_effectSortingLayer = nullptr;
    // Kept for the template's skeleton; this window never sets them.
    Engine::Ref<Engine::SceneObject> m_goDummyPoint, m_effectGo;
    Engine::Ref<Engine::Transform> m_tfWeapon;
    ScopedGameTimer m_process;
    std::unique_ptr<FaBaoDrawCardDisplayParam> m_param;
    bool m_musicDown = false;
};

class FaBaoDrawCardDisplayUI : public UIWindow {
public:
    static constexpr float kShowCardDelay = 0.68f, kShowJumpDelay = 1.0f;
    static constexpr uint32_t kSoundJi = 525, kEffectItem1 = 315;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSortingOrderChg() override;
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    bool IsFixedUI() const override { return true; }

    void InitUI(const FaBaoDrawCardDisplayParam& param);
    void OnClickNextBtn();
    void OnClickJumpBtn();
    static std::string GetBg(uint32_t grade);
    static std::string GetTopLeft(uint32_t grade);
    static std::string GetRightDown(uint32_t grade);
    // 317 - q for q 3..6, else none (0).
    static uint32_t GetBGEffect(uint32_t quality);
    uint32_t CurFaBaoID() const { return m_curFaBaoID; }
    bool CurIsNew() const { return m_curIsNew; }
    int CurIndex() const { return m_curIndex; }
    size_t ShowCount() const { return m_showList.size(); }
    uint32_t BgEffect() const { return m_bgEffectId; }
    FaBaoItem* Card() const { return m_faBaoItem; }
    // The treasure's entrance is under way: its card, then the skip button, show once it ends.
    bool Entering() const { return !m_effectTimer.IsNull() || !m_jumpShowTimer.IsNull(); }

    Engine::Ref<Engine::Image> m_imgTempBg, m_imgBg, m_imgDownLeft, m_imgTopLeft, m_imgNewFlag;
    Engine::Ref<Engine::Transform> m_tfBgEffect1, m_tfBgEffect, m_tfFaBao, m_rectFaBao;
    Engine::Ref<Engine::SceneObject> m_goFaBaoTopCanvas, m_goTip;
    Engine::Ref<Engine::Button> m_btnNext, m_btnJump;

private:
    void ShowNextOne();
    void Refresh();
    void OpenResult();

    uint32_t m_poolID = 0;
    int32_t m_drawCnt = 0;
    uint32_t m_audioGID = 0;  // no display sound is kept to stop
    UIEffectPtr m_gbEffect;
    uint32_t m_bgEffectId = 0;
    ScopedGameTimer m_effectTimer, m_jumpShowTimer;
    std::vector<FaBaoDrawEntry> m_showList;
    std::unique_ptr<FaBaoDrawCardDisplayParam> m_param;
    const ResDef::FaBaoNewBaseConfig* m_curFaBaoBaseCfg = nullptr;
    uint32_t m_curFaBaoID = 0;
    FaBaoItem* m_faBaoItem = nullptr;
    int m_curIndex = 0;
    bool m_curIsNew = false;
    bool m_resultOpened = false;
    WukGame::UIEffectSortingLayer* m_faBaoBgEffectLayer1 = nullptr;
};

class FaBaoShowBootyItem : public UIEventItem<FaBaoShowBootyItem> {
public:
    static constexpr float kStep = 0.1f, kConvertDelay = 0.4f;
    static constexpr uint32_t kSoundJiShow = 422;

    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(const net::CSChouKaFabaoEntry& fabaoEntry, int index, int decomposeNum);
    void Init(const net::CSBootyAwardItem& item);
    void SetConvertInfo(int convertCnt);
    static std::string GetQualityBg(int quality);
    uint32_t FaBaoId() const { return m_faBaoId; }
    FaBaoItem* Card() const { return m_faBaoItem; }

    Engine::Ref<Engine::SceneObject> m_goItem, m_goConvert;
    Engine::Ref<Engine::Image> m_imgFrame, m_imgItem;
    Engine::Ref<Engine::Transform> m_tfFaBao;
    Engine::Ref<Engine::Text> m_textConvertCnt;

private:
    ScopedGameTimer m_gameTimer, m_gameDecomposeTimer;
    FaBaoItem* m_faBaoItem = nullptr;
    uint32_t m_faBaoId = 0;
    int m_decomposeNum = 0;
};

class FaBaoDrawCardResultUI : public UIWindow {
public:
    // The scale of each card of a multi draw.
    static constexpr float FaBaoScale = 0.8f;
    static constexpr uint32_t kEffectBg = 322, kSoundTen = 420, kSoundOne = 421;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnSortingOrderChg() override;
    void Init(const FaBaoDrawCardDisplayParam& param);
    static int ConvertCount(const net::CSChouKaFabaoEntry& entry);
    // The draw count the window works with: the answer's, unless it exceeds both what the pool row
    // draws at once for that kind of draw and the results that came (then the larger of those two).
    static int32_t BoundDrawCnt(uint32_t poolID, int32_t answerCnt, size_t results);
    int32_t DrawCnt() const { return m_drawCnt; }
    const std::vector<FaBaoShowBootyItem*>& Cards() const { return m_showBootyList; }
    // The cards are still coming one after another: the buttons show after the last.
    bool Entering() const { return !m_timer.IsNull(); }
    // The draw-again price text.
    std::string CostText() const;

    Engine::Ref<Engine::Transform> m_rectRoot, m_tfBgEffect, m_tfTenTimeContent, m_tfOneTimeContent, m_tfAgain, m_rectCost, m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_goBtn, m_itemFaBaoShowBooty;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Text> m_textCost;
    Engine::Ref<Engine::Button> m_btnClose, m_btnAgain;

private:
    std::vector<FaBaoShowBootyItem*> m_showBootyList;
    uint32_t m_poolID = 0;
    int32_t m_drawCnt = 0;
    ScopedGameTimer m_timer;
    WukGame::UIEffectSortingLayer* m_faBaoBgEffectLayer = nullptr;
};

}  // namespace KyvGame
