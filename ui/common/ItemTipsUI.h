#pragma once

// The windows that tell the player about one item:
//   ItemTipsUI: icon, name, type, count, description and ways to get it; the contents of a box; the
//     quick-use page for an owned usable item; the jump to the badge compose screen; and, outside SDK
//     builds, two developer buttons that add the item through GM lines.
//   NestedItemTipsUI: the same head and description for one content of a box, over the item tips.
//   GetItemTipsUI: how to get an item the player lacks, one row per way with a go button.
//
//   ItemTipsUI::Open(data, /*goods*/ nullptr, yOffset);
//   GetItemTipsUI::Open(itemId, owned, onClose);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/schema/ItemBooty.h"
#include "ui/common/BootyHelper.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
class Button;
}  // namespace Engine

namespace ResDef {
class GoodsConfig;
class HeroStarGrowUpConfig;
}  // namespace ResDef

namespace KyvGame {

class GoodsInfo;
class ItemQuickUsePage;
class RewardItem;

// The head and description both item tip windows show.
class ItemTipsBase : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;

    void SetPosOnCenter() { SetPosY(0); }
    virtual void SetPosY(float y);

    const BootyBaseShowData& ShowData() const { return m_showData; }
    const ResDef::GoodsConfig* GoodsCfg() const { return m_goodsCfg; }

    Engine::Image* m_imgQualityBg = nullptr;
    Engine::Transform* m_tfItemNode = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Text* m_textTypeDesc = nullptr;
    Engine::Text* m_textNum = nullptr;
    Engine::RectTransform* m_rectCenterContainer = nullptr;
    Engine::SceneObject* m_goImage = nullptr;
    Engine::Text* m_textDesc = nullptr;
    Engine::SceneObject* m_goTips = nullptr;
    Engine::Transform* m_tfGetWayTips = nullptr;
    Engine::Text* m_textTips = nullptr;
    Engine::Text* m_textTipsDesc = nullptr;
    RewardItem* m_RewardItem = nullptr;

protected:
    // Name, description and icon.
    void FillHead(const BootyBaseShowData& data);
    // Type text, panel sprite and get-ways of the goods row.
    void FillGoods(const ResDef::GoodsConfig& goods);
    void FillCount(int32_t num);
    void RefreshTipsBlock();

    BootyBaseShowData m_showData;
    const ResDef::GoodsConfig* m_goodsCfg = nullptr;
};

class ItemTipsUI : public ItemTipsBase {
public:
    static constexpr float kLocalContentScale = 0.75f;
    static constexpr float kServerContentScale = 0.6f;
    static constexpr int32_t kFuncBadgeCompose = 707;
    static constexpr const char* kAddOneTip = "出BUG了不要怕,给你1个压压惊";
    static constexpr const char* kAddHundredTip = "出BUG了不要急,给你100个找隔壁";

    // Opens (or refills) the window and places it: at yOffset when not 0, else centred.
    static void Open(const BootyBaseShowData& data, const GoodsInfo* goods, float yOffset);

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    // For an owned stack: the quick-use page is filled for it.
    void Init(const GoodsInfo* goodsInfo, const BootyBaseShowData& data);
    // For a reward: no owned stack, so no quick use.
    void Init(const BootyBaseShowData& data);
    void SetPosY(float y) override;
    void ExcuteGM(const std::string& strGM);
    void GetBootyCfgInfo(std::shared_ptr<net::CSGetBootyCfgRes> resData);
    void OnClickGmAdd(int32_t amount);
    void OnClickDecomposePage();

    float PosY() const { return m_posY; }
    const std::vector<RewardItem*>& ContentItems() const { return m_showList; }
    ItemQuickUsePage* QuickUsePage() const { return m_itemQuickUsePage; }
    uint32_t GoodsGID() const { return m_goodsGID; }
    uint32_t AskedBootyId() const { return m_askedBootyId; }

    Engine::Text* m_textTitle = nullptr;
    Engine::Text* m_textQuaDesc = nullptr;
    Engine::Button* m_btnGmAddOne = nullptr;
    Engine::Button* m_btnGmAdd = nullptr;
    Engine::SceneObject* m_goBoxList = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_goBtnGroup = nullptr;
    Engine::Transform* m_tfQuickUsePageNode = nullptr;
    Engine::SceneObject* m_goBtnJump = nullptr;
    Engine::Button* m_btnDecomposePage = nullptr;
    Engine::Button* m_btnClose = nullptr;

private:
    void Fill(const GoodsInfo* goodsInfo, const BootyBaseShowData& data);
    void FillContents(const ResDef::GoodsConfig& goods);
    void FillQuickUse(const GoodsInfo& goodsInfo, const ResDef::GoodsConfig& goods);

    uint32_t m_goodsGID = 0;
    std::vector<RewardItem*> m_showList;
    float m_posY = 0;
    ItemQuickUsePage* m_itemQuickUsePage = nullptr;
    bool m_isClick = false;         // the quick-use page has been filled
    uint32_t m_quickUseGID = 0;     // the stack it was filled for
    uint32_t m_askedBootyId = 0;
};

class NestedItemTipsUI : public ItemTipsBase {
public:
    static void Open(const BootyBaseShowData& data, float yOffset);
    void Init(const BootyBaseShowData& data);
};

class GetitemTipsItem : public UIEventItem<GetitemTipsItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // False (the row hidden) for a way without config.
    bool InitItem(uint32_t jumpID, std::function<void()> closecallback);
    void OnClickGo();

    uint32_t TaskJump = 0;
    Engine::Text* m_textDesc = nullptr;
    Engine::Button* m_btngo = nullptr;
    Engine::Text* m_textGet = nullptr;

private:
    std::function<void()> m_closecallback;
};

class GetItemTipsUI : public UIWindow {
public:
    static constexpr const char* DEFAULT_BG_FRAME = "Ysxq_kp_yxk";
    static constexpr int32_t kOwnedText = 21041409;

    static void Open(uint32_t itemId, int32_t num, std::function<void()> closecallback);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void Initdata(uint32_t ItemID, int32_t num, std::function<void()> closecallback);
    void Initdata(const ResDef::HeroStarGrowUpConfig* starUpCfg, int32_t costType, std::function<void()> closeAct);

    const std::vector<GetitemTipsItem*>& Rows() const { return m_getitemTipsItems; }

    Engine::Transform* m_tfPanel = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Text* m_textitemDesc = nullptr;
    Engine::Text* m_textitemName = nullptr;
    Engine::Text* m_textitemHasNum = nullptr;
    Engine::Transform* m_tfRewardNode = nullptr;
    Engine::Transform* m_tfHeroNode = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemTips = nullptr;
    RewardItem* m_rewarditem = nullptr;

private:
    std::vector<GetitemTipsItem*> m_getitemTipsItems;
};

}  // namespace KyvGame
