/*
 * Declares two windows and the row widget each one fills itself with. Each window is filled by an
 * Init that takes an owned GoodsInfo with its show data, and has a GetBootyCfgInfo that takes a
 * box configuration reply. The windows list their rows as raw pointers in a vector. The rows reach
 * back in different ways: SelectRewardItem through a stored function taking an int32_t,
 * BoxCustomUseItem through a pointer to its window. That pointer matters because the picks of the
 * rows draw on one shared total.
 */
#pragma once

// The windows that open boxes whose reward the player chooses:
//   BoxItemTipsUI: the tips of an owned multi-choice box: its head, its rewards as a row of selectable
//     entries (exactly one selected), and the quick-use page that opens boxes for the selected reward.
//   BoxCustomUseUI: every reward of a box as a row with a count; the player spreads up to as many
//     picks as boxes owned, and confirming opens that many boxes, each for the reward its pick names.
// Both send the item use (4007) with the chosen rewards in its parameter list.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/NetDictionary.h"
#include "engine/ui/InputField.h"
#include "protocol/schema/ItemBooty.h"
#include "ui/common/BootyHelper.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace WukGame {
class UIButton;
}

namespace ResDef {
class BootyConfig;
class GoodsConfig;
}  // namespace ResDef

namespace KyvGame {

class GoodsInfo;
class ItemQuickUsePage;
class RewardItem;

class SelectRewardItem : public UIWindowWidget {
public:
    static constexpr int32_t kHoldTimeParam = 196;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnUpdate() override;

    void Init(const BootyBaseShowData& bootyData, int32_t index);
    void ShowSelectImg(int32_t curSelectIdx);
    // Returns 0 for an entry that has no data yet, so a caller must read 0 as "no item" and not
    // look it up as an id.
    int32_t GetSelectItemId() const { return m_hasData ? m_bootyShowData.ItemId : 0; }
    // Replaces the earlier callback. Whatever the function captures has to live as long as this
    // entry may call it.
    void SetCallBcak(std::function<void(int32_t)> cb) { m_callBack = std::move(cb); }
    // Pointer events only flip the flag and count no time themselves; HeldTime reads a separate
    // counter, so a press alone does not change it.
    void PointerDown() { m_isClick = true; }
    void PointerUp() { m_isClick = false; }
    float HeldTime() const { return m_curlongClickTime; }

    // The node pointers start out null, so code that may run before they are assigned has to test
    // them.
    WukGame::UIButton* m_uibtnSelectSelf = nullptr;
    Engine::Transform* m_tfRewardNode = nullptr;
    Engine::SceneObject* m_goSelectImg = nullptr;
    RewardItem* m_rewardItem = nullptr;

private:
    int32_t m_index = 0;
    std::function<void(int32_t)> m_callBack;
    float m_longClickTime = 0;
    float m_curlongClickTime = 0;
    bool m_isClick = false;
    // Guards m_bootyShowData: while this is false the record is only default-constructed, and
    // GetSelectItemId does not read it.
    bool m_hasData = false;
    BootyBaseShowData m_bootyShowData;
};

class BoxItemTipsUI : public UIWindow {
public:
    static constexpr float kLowArea = 110;
    static constexpr float kHighArea = 200;

    // Opens (or refills) the window for an owned box.
    static void Open(const GoodsInfo* info, const BootyBaseShowData& showData);

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;

    void Init(const GoodsInfo* info, const BootyBaseShowData& showData);
    void GetBootyCfgInfo(const std::shared_ptr<net::CSGetBootyCfgRes>& resData);
    void SetCallBack(int32_t selectIdx);
    void SetShowBoxScrollHight(int32_t num);
    void UseReward(uint32_t useNum);

    const std::vector<SelectRewardItem*>& Entries() const { return m_showList; }
    // Starts at 0, so a new window reports index 0 even while Entries() is empty; check the size
    // of the list before indexing with it.
    int32_t SelectedIndex() const { return m_curSelectRewardIndex; }
    int32_t UseRewardItemID() const { return m_useRewardItemID; }
    ItemQuickUsePage* QuickUsePage() const { return m_itemQuickUsePage; }
    uint32_t AskedBootyId() const { return m_askedBootyId; }

    Engine::Image* m_imgQualityBg = nullptr;
    Engine::Transform* m_tfBoxItem = nullptr;
    Engine::Text* m_textItemName = nullptr;
    Engine::Text* m_textItemType = nullptr;
    Engine::Text* m_textItemNum = nullptr;
    Engine::SceneObject* m_goDesc = nullptr;
    Engine::Text* m_textDesc = nullptr;
    Engine::Transform* m_tfCustomBox = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemSelectReward = nullptr;
    Engine::Transform* m_tfQuickUsePageNode = nullptr;

private:
    // The caller keeps ownership of the records, which die with its vector. An entry must copy
    // what it needs, which is why SelectRewardItem holds its BootyBaseShowData by value.
    void ShowEntries(const std::vector<std::unique_ptr<BootyBaseShowData>>& entries);

    // Only numbers from the GoodsInfo are held as members, not a pointer to it, so the window does
    // not depend on how long that object lives.
    uint32_t m_curGoodsGID = 0;
    uint32_t m_curGoodsItemId = 0;
    BootyBaseShowData m_curShowData;
    RewardItem* m_rewardItem = nullptr;
    std::vector<SelectRewardItem*> m_showList;
    ItemQuickUsePage* m_itemQuickUsePage = nullptr;
    int32_t m_curSelectRewardIndex = 0;
    int32_t m_useRewardItemID = 0;
    uint32_t m_askedBootyId = 0;
    // The quick-use page has been filled.
    bool m_isClick = false;
};

// Declared ahead because the row below points to its window while the window lists its rows.
class BoxCustomUseUI;

class BoxCustomUseItem : public UIEventItem<BoxCustomUseItem> {
public:
    static constexpr int32_t kAmountText = 21041444;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    // A row can be filled from a local config or from an entry of the server's reply. m_curCfg can
    // only point to the first kind, so a row filled from a reply alone has no config to read
    // there.
    void InitItem(const ResDef::BootyConfig* cfg, BoxCustomUseUI* parent);
    void InitItem(const net::CSBootyConfigEntry* entry, BoxCustomUseUI* parent);
    void RefreshInputCnt(uint32_t inputCnt, bool isBtnClick);
    void OnEndEdit(const std::string& val);
    bool CheckCurIsPickMax();
    void RefreshBtnStatus();

    uint32_t PickCnt() const { return m_curPickCnt; }
    uint32_t Key() const;

    Engine::Transform* m_tfItemNode = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Text* m_textCnt = nullptr;
    Engine::SceneObject* m_goBtnMinusCnt = nullptr;
    Engine::SceneObject* m_goBtnAddCnt = nullptr;
    Engine::InputField* m_inputBuyCnt = nullptr;
    Engine::SceneObject* m_goImgLine = nullptr;

private:
    // Takes ownership of the record; the caller's pointer is empty after the move.
    void Fill(std::unique_ptr<BootyBaseShowData> data, int32_t itemCnt, BoxCustomUseUI* parent);
    // The step is signed but the count is unsigned. Taking 1 from 0 in unsigned arithmetic gives
    // 4294967295, so the lower bound has to be tested before the new count is stored.
    void Step(int32_t step);
    // The count a step may reach: 0 once every box is picked, else the boxes owned.
    uint32_t StepLimit() const;

    // Back pointer that does not own the window; null until a window is assigned.
    BoxCustomUseUI* m_parentUI = nullptr;
    uint32_t m_curPickCnt = 0;
    const ResDef::BootyConfig* m_curCfg = nullptr;
    BootyBaseShowData m_curShowData;
    RewardItem* m_curReward = nullptr;
};

class BoxCustomUseUI : public UIWindow {
public:
    static constexpr int32_t kPickedText = 20010060;
    static constexpr int32_t kNonePickedText = 20010061;
    static constexpr int32_t kPicksLine = 21041443;
    static constexpr int32_t kNoPickTip = 21041441;
    static constexpr int32_t kTooManyTip = 21041442;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    void Init(const GoodsInfo* goodsInfo, const BootyBaseShowData& showData);
    void GetBootyCfgInfo(const std::shared_ptr<net::CSGetBootyCfgRes>& resData);
    // The limit is on the sum of the rows, not on each row: with 5 boxes owned and rows at 2 and
    // 1, 2 picks are left for the whole window. A row therefore cannot judge from its own count
    // whether it may grow.
    uint32_t GetCurPickItemCnt() const;
    uint32_t GetCurTotalCanPickCnt(bool isBtnClick) const;
    bool RefreshItemData(uint32_t itemId, uint32_t tryAddCnt);
    void RefreshPickNumTxt();
    void OnClickConfirm();

    uint32_t CanPickTotal() const { return m_canPickTotal; }
    const std::vector<BoxCustomUseItem*>& Rows() const { return m_customItems; }

    Engine::RectTransform* m_rectContent = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemBoxBooty = nullptr;
    Engine::Button* m_btnConfirm = nullptr;
    Engine::Text* m_textPickCnt = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Text* m_textTitle = nullptr;

private:
    uint32_t m_goodsGID = 0;
    uint32_t m_goodsItemId = 0;
    bool m_hasShowData = false;
    uint32_t m_canPickTotal = 0;
    std::vector<BoxCustomUseItem*> m_customItems;
    // Holds one value per key, so two rows that used the same key would share a single entry.
    NetDictionary<uint32_t, uint32_t> m_itemDataDic;
    uint32_t m_askedBootyId = 0;
};

}  // namespace KyvGame
