/*
 * Lets a player browse heads, head frames and chat frames, preview one and ask to unlock, use or
 * delete it. Pressing a list cell makes its item the window's pick for that kind, which redraws
 * the preview and then sets the buttons. The window keeps one pick per kind, so a preview comes
 * back after a tab change, while the page holds a single pick for marking its cells and forgets it
 * when the tab changes. A merged answer rebuilds the list with the item in use first, so fetch
 * cells again after one.
 */
#pragma once

// The head setting window: three tabs (head icon, head frame, chat frame) over one list page, a
// preview of the current pick with its name, description, validity, cost and bonuses, and the unlock,
// change and delete buttons. Every action is a request; the window redraws on the merged answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ResAttrImpactData;
}

namespace Engine {
class GridLayoutGroup;
}

namespace KyvGame {

// Pointers are enough for these three here; code that calls through Preview() has to include
// PlayerHeadItem.h itself.
class PlayerHeadItem;
class ChatBubbleItem;
class RewardItem;

class HeadItemAttrBonusItem : public UIEventItem<HeadItemAttrBonusItem> {
public:
    static constexpr int32_t kTextAttrPrefix = 20080024;
    void ScriptGenerator() override;
    void RefreshInfo(const ResDef::ResAttrImpactData* entry);
    Engine::Ref<Engine::Text> m_textAttr, m_textAttrValue;
};

class HeadItemAttrBonusWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The flag here is named for the active state, while RefreshAttrInfo of the window takes the
    // unactive one. Check the sense before passing one on as the other.
    void RefreshUI(const std::vector<const ResDef::ResAttrImpactData*>& list, bool isActive);
    const std::vector<HeadItemAttrBonusItem*>& Rows() const { return m_attrBonusItems; }
    Engine::Ref<Engine::SceneObject> m_goAttrTip, m_itemAttr;
    Engine::Ref<Engine::Transform> m_scrollView, m_rectItemRoot;
    float m_initX = 0;
    float m_initY = 0;

private:
    std::vector<HeadItemAttrBonusItem*> m_attrBonusItems;
};

// One cell of the list page.
class HeadSettingItem : public UIEventItem<HeadSettingItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    // The kind decides how the cell looks: a chat frame is drawn at scale 0.8, for instance.
    void SetValue(HeadUIType type, const HeadItemPtr& data, bool isSelect);
    void SelectHeadItem(const HeadItemPtr& item);
    void OnClickClickHeadBtn();
    void RefreshRed();
    // Returns a reference to the cell's own pointer, which changes when the cell is given other
    // data. Copy it to hold on to the item, and test it for null first.
    const HeadItemPtr& Item() const { return m_curHeadItemParam; }
    PlayerHeadItem* Head() const { return m_playerHeadItem; }
    const UIEffectPtr& RedPointEffect() const { return m_redPointEffGo; }

    static constexpr uint32_t kEffectRedPoint = 4;
    Engine::Ref<Engine::Transform> m_tfScale, m_tfIconNode, m_tfRedPoint;
    Engine::Ref<Engine::Image> m_imgSelect, m_imgMask;
    Engine::Ref<Engine::SceneObject> m_goUsing, m_goLock;
    Engine::Ref<Engine::Button> m_btnClickHead;

private:
    void CreateHead();
    void CreateChatBubble();
    void InitDefaultInfo();
    void SetState();
    HeadUIType m_curHeadUIType = HeadUIType::None;
    HeadItemPtr m_curHeadItemParam;
    PlayerHeadItem* m_playerHeadItem = nullptr;
    ChatBubbleItem* m_chatItem = nullptr;
    UIEffectPtr m_redPointEffGo;
};

// The one page of the head setting window, listing the shown tab's kind.
class HeadSettingPage : public ChildPageBase {
public:
    // The count at which uploading stops: with 9 photos kept the upload button still shows on the
    // head tab, with 10 it hides.
    static constexpr int32_t m_maxCustomImgCount = 10;
    // While this function is closed the upload button stays hidden, however few photos are kept.
    static constexpr int32_t kFuncCustomHead = 328;
    static constexpr int32_t kTextNoGallery = 20080019;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void InitList();
    void SetUpload();
    // Only stores the pick. No cell is redrawn here, so the marks have to be refreshed separately.
    void SelectHeadItem(const HeadItemPtr& item) { m_curSelectItem = item; }
    void OnClickUploadBtn() { SelectAlbum(); }
    void SelectAlbum();
    void LoadImageCallBack(const std::string& path);
    // The body is optional: test that it holds a value before reading it.
    void ParseUploadRespone(int32_t result, const std::optional<std::string>& response);
    const std::vector<HeadSettingItem*>& Cells() const { return m_headSettingItems; }
    HeadUIType PageType() const { return m_curPageType; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_goHeadItem;
    Engine::Ref<Engine::Button> m_btnUpload;
    Engine::Ref<Engine::Image> m_imgUpload;

private:
    HeadUIType m_curPageType = HeadUIType::None;
    std::vector<HeadSettingItem*> m_headSettingItems;
    HeadItemPtr m_curSelectItem;
    Engine::GridLayoutGroup* m_layoutContent = nullptr;
};

class HeadSettingUI : public UIWindow {
public:
    // With this function closed the frame tab is not made at all: two tabs remain and GetTabById
    // gives null for the frame kind.
    static constexpr int32_t kFuncHeadFrame = 352;
    static constexpr int32_t kTextTabHead = 20080010;
    static constexpr int32_t kTextTabFrame = 20080011;
    static constexpr int32_t kTextTabChat = 20080023;
    static constexpr int32_t kTextPhotoName = 20080013;
    // Takes the number of hours as text, such as "72".
    static constexpr int32_t kTextValidHours = 20080014;
    static constexpr int32_t kTextForever = 20080015;
    static constexpr int32_t kTextItemShort = 20010089;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnClickCloseBtn() { Close(); }
    // When the currency does not cover a chat frame's cost, the press ends quietly, without a tip,
    // although the button is shown.
    void OnClickUnLockBtn();
    void OnClickChangeBtn();
    void OnClickDeleteBtn();
    void CreateSwitch();
    void InitDefaultInfo();
    // Redraws the shown kind's pick from current data. The cost colour is worked out here, so a
    // change in the player's gold shows up only after a call like this one.
    void RefreshCurInfo();
    void RefreshRed();
    void OnSwitchAction(int oldId, int newId);
    // The full selection: it takes the pick, redraws the preview and sets the buttons. The three
    // setters below stop short of the buttons.
    void SelectHeadItem(const HeadItemPtr& item);
    // Take the pick of one kind and redraw its preview; the buttons stay as they are.
    void SetSelectIcon(const HeadItemPtr& item);
    // If the kind is not the shown tab's, the pick is stored and the preview stays as it is.
    void SetSelectFrame(const HeadItemPtr& item);
    void SetSelectChatIcon(const HeadItemPtr& item);
    void SetIcon();
    void SetFrame();
    void SetChatIcon();
    void SetCostText(int32_t needMoneyType, int32_t needNum);
    void RefreshAttrInfo(const std::vector<const ResDef::ResAttrImpactData*>* attrs, bool isUnactive);
    void InitButton();

    HeadUIType CurPageType() const { return m_curPageType; }
    SwitchPageMgr* Switch() const { return m_switchPageMgr.get(); }
    PlayerHeadItem* Preview() const { return m_playerHeadItem; }
    HeadSettingPage* Page() const;
    // Not const because PickOf hands out a writable reference; callers of this one can only read
    // the pick.
    const HeadItemPtr& Pick(HeadUIType type) { return PickOf(type); }

    Engine::Ref<Engine::Transform> m_tfTabNode, m_tfHeadNode, m_tfPanelNode;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_itemAttributeBonusTipsWidget, m_goCost, m_goCurrencyCost, m_goItemCost;
    Engine::Ref<Engine::Button> m_btnClose, m_btnDelete, m_btnChange, m_btnUnLock;
    Engine::Ref<Engine::Text> m_textHeadName, m_textHeadDesc, m_textTimeLimit, m_textOtherDesc, m_textCostValue;
    Engine::Ref<Engine::Image> m_imgCostTYpe;

private:
    HeadItemPtr& PickOf(HeadUIType type);
    // The shown preview's text and cost, shared by the three kinds.
    void ShowPick(const PlayerHeadItemParam& pick, bool locked);

    // Owned by the window, so a pointer taken from Switch() must not outlive it.
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    HeadUIType m_curPageType = HeadUIType::Head_IconPage;
    PlayerHeadItem* m_playerHeadItem = nullptr;
    ChatBubbleItem* m_chatItem = nullptr;
    // One pick per kind. With a single shared field, a tab change would lose what was chosen on
    // the other tabs.
    HeadItemPtr m_curHeadIconParam, m_curHeadFrameParam, m_curChatFrameParam;
    HeadItemAttrBonusWidget* m_attrBonusWidget = nullptr;
    // Points at config rows without owning them, so the rows have to outlive this list.
    std::vector<const ResDef::ResAttrImpactData*> m_curAttrImpactDatas;
    RewardItem* m_costItem = nullptr;
};

class HeadSettingUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

}  // namespace KyvGame
