/*
 * Builds the page from a shared tab family: a tab page gets its items from Source and Sort and
 * shows them in recycled rows of item widgets. A selection travels from the clicked widget through
 * its tab page to StyleDecorationPage::UpdateDecorationSelectParam, which the texts, costs and
 * buttons follow. A tab page remembers its selection by id, while the parent page holds the
 * selected item itself. StyleDecorationTabPageOf binds the family to one row class; its list
 * accessors give null or an empty result until MakeList has created the list.
 */
#pragma once

// The decoration tab of the style window: head icons, head frames and chat frames in three tabs of
// scrolling grids, the selection previewed on a head widget or a chat bubble, and its description,
// cost and the change, unlock and go-to-summon buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "engine/ui/LoopListView.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class PlayerHeadItem;
class ChatBubbleItem;
class RewardItem;
class BootyBaseShowData;
class StyleDecorationTabPage;

// The three real kinds run from 1 to 3. None and Max name no tab, so GetTabNameByType gives text
// id 0 for Max.
enum class StyleDecorationPageType : int32_t { None = 0, HeadIcon = 1, HeadFrame = 2, ChatFrame = 3, Max = 4 };

// The shared part of the two item widgets: the item, its page, the lights, lock and red dot.
class StyleDecorationItemBase : public UIWindowWidget {
public:
    // One below StyleDecorationTabPage::INVALID_ID_VALUE on purpose of comparison: a widget
    // without an item and a page without a selection carry different ids, so an empty cell never
    // matches "nothing selected". Keep the two values apart.
    static constexpr uint32_t kNoItem = 4294967294u;
    static constexpr int32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // An item whose ID() is 0 counts as no item, just like a null m_data. The null test has to
    // stay first, since ID() is called through the pointer.
    uint32_t GetID() const { return m_data && m_data->ID() != 0 ? static_cast<uint32_t>(m_data->ID()) : kNoItem; }
    std::string GetName() const;
    std::vector<const ResDef::ResAttrImpactData*> GetImpactData() const { return m_data ? m_data->ImpactData() : std::vector<const ResDef::ResAttrImpactData*>{}; }
    const HeadItemPtr& GetData() const { return m_data; }
    void SetSelectState(bool on);
    void RefreshRedPoint();
    void RefreshData(StyleDecorationTabPage* parent, const HeadItemPtr& item, uint32_t curSelectID);
    // Redraws the widget with the parent and item it already holds. The item argument refers to
    // m_data itself, so the three-argument overload must not clear m_data before it has finished
    // reading the argument.
    void RefreshData(uint32_t curSelectID) { RefreshData(m_parent, m_data, curSelectID); }
    virtual void OnClickClickBtn();

    // Starts as Max, which is no real kind, so a widget that has not been told its kind can be
    // recognised.
    StyleDecorationPageType m_curType = StyleDecorationPageType::Max;
    Engine::Ref<Engine::Image> m_imgQualityBG, m_imgSelectLight, m_imgWearing, m_imgTryOn;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::SceneObject> m_goLock;
    Engine::Ref<Engine::Transform> m_tfRedPoint;

protected:
    // The part of the drawing that differs by kind. It is pure virtual, so a new item widget
    // cannot be created without its own version.
    virtual void Draw(const PlayerHeadItemParam& item, bool inUse) = 0;
    HeadItemPtr m_data;
    StyleDecorationTabPage* m_parent = nullptr;
    UIWindowBase::UIEffectPtr m_effRedPoint;
};

class StyleDecorationPageHeadItem : public StyleDecorationItemBase {
public:
    static constexpr int32_t kTextPhotoName = 20080013;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // The same widget class can stand for more than one kind of head item, so it has to be told
    // which one; m_curType is Max at construction.
    void InitStyleDecorationPageType(StyleDecorationPageType type);
    void OnClickClickBtn() override;
    PlayerHeadItem* Head() const { return m_playerHeadItem; }
    Engine::Ref<Engine::Transform> m_itemHead;

protected:
    void Draw(const PlayerHeadItemParam& item, bool inUse) override;

private:
    PlayerHeadItem* m_playerHeadItem = nullptr;
};

// Unlike the head item, this widget keeps the base class's OnClickClickBtn and needs no call to
// set its kind from outside.
class StyleDecorationPageChatFrameItem : public StyleDecorationItemBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    Engine::Ref<Engine::Transform> m_itemChatFrame;

protected:
    void Draw(const PlayerHeadItemParam& item, bool inUse) override;

private:
    ChatBubbleItem* m_chatItem = nullptr;
};

// A grid row: one item widget per child of the row node.
class StyleDecorationRowBase : public UILoopItemWidget {
public:
    void OnCreate() override;
    // Any index outside the row gives null instead of reading past the list: with four widgets, 0
    // to 3 return one, while -1 and 4 return null. The negative test comes before the cast to
    // size_t, which would turn -1 into a huge index.
    StyleDecorationItemBase* GetItem(int i) const { return i >= 0 && i < static_cast<int>(m_itemList.size()) ? m_itemList[static_cast<size_t>(i)] : nullptr; }
    void RefreshAllItemData(uint32_t curSelectID);
    StyleDecorationItemBase* GetTargetIDItem(uint32_t id) const;
    const std::vector<StyleDecorationItemBase*>& Items() const { return m_itemList; }

protected:
    // Lets the base class keep a single list of StyleDecorationItemBase pointers while each row
    // type picks the concrete widget for a node.
    virtual StyleDecorationItemBase* MakeItem(Engine::SceneObject* node) = 0;
    std::vector<StyleDecorationItemBase*> m_itemList;
};

class StyleDecorationPageHeadIconScrollRowItem : public StyleDecorationRowBase {
public:
    // The tab page takes its items per row from this constant, but the row itself makes one widget
    // per child of its node. Change the constant and the row node together, or items and widgets
    // no longer match up.
    static constexpr int32_t ROW_ITEM_COUNT = 4;

protected:
    StyleDecorationItemBase* MakeItem(Engine::SceneObject* node) override;
};

class StyleDecorationPageHeadFrameScrollRowItem : public StyleDecorationRowBase {
public:
    static constexpr int32_t ROW_ITEM_COUNT = 4;

protected:
    StyleDecorationItemBase* MakeItem(Engine::SceneObject* node) override;
};

class StyleDecorationPageChatFrameScrollRowItem : public StyleDecorationRowBase {
public:
    // Chat frames sit three to a row, not four, so code shared by the tabs has to ask
    // RowItemCount() instead of assuming a width.
    static constexpr int32_t ROW_ITEM_COUNT = 3;

protected:
    StyleDecorationItemBase* MakeItem(Engine::SceneObject* node) override;
};

// The family of the three tab pages: the listed items of one kind in a recycled grid.
class StyleDecorationTabPage : public ChildPageBase {
public:
    static constexpr uint32_t INVALID_ID_VALUE = 4294967295u;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnPageShowed(int oldType, int newType) override;
    void RefreshCurrentChildPage() override;

    void RefreshData();
    HeadItemPtr GetCurSelectInfoByID(uint32_t id) const;
    void UpdateParentPageData(const HeadItemPtr& item);
    void RefreshLoopList();
    void UpdatePageSelectData(StyleDecorationItemBase* widget);
    void TurnOffLastSelectItem();
    StyleDecorationItemBase* TryGetFashionItem();

    HeadUIType PageType() const { return m_curUIPageType; }
    uint32_t SelectedID() const { return m_curSelectID; }
    const std::vector<HeadItemPtr>& DataList() const { return m_dataList; }
    int RowCount() const;
    std::vector<StyleDecorationItemBase*> ShownItems() const;

    Engine::Ref<Engine::Transform> m_rectContent, m_scrollView;
    Engine::Ref<Engine::SceneObject> m_itemRow;

protected:
    // StyleDecorationTabPageOf answers this from its row class, together with the four list hooks
    // below. A concrete page is left to supply Source and Sort.
    virtual int RowItemCount() const = 0;
    virtual std::vector<HeadItemPtr> Source() const = 0;
    virtual void Sort(std::vector<HeadItemPtr>& list) const = 0;
    // The family's recycled list of its own row type.
    virtual void MakeList() = 0;
    virtual Engine::LoopListView* View() const = 0;
    virtual StyleDecorationRowBase* NewRow() = 0;
    virtual std::vector<StyleDecorationRowBase*> Rows() const = 0;

    std::vector<HeadItemPtr> m_dataList;
    // Rows are recycled, so the widget behind this pointer can be given a different item later.
    // m_curSelectID is the lasting record of what is selected; compare ids before relying on the
    // widget.
    StyleDecorationItemBase* m_curSelectItem = nullptr;
    uint32_t m_curSelectID = INVALID_ID_VALUE;
    // Set in the constructor body of each concrete page, because a derived class cannot initialise
    // a base member in its own initialiser list.
    HeadUIType m_curUIPageType = HeadUIType::None;

private:
    Engine::LoopListViewItem* CreateRowListItem(int index);
    bool m_listReady = false;
};

// UIRecycleListViewWidget is typed by its row, which the non-template base cannot name. This layer
// holds the typed list and hands out rows as StyleDecorationRowBase pointers.
template <class Row>
class StyleDecorationTabPageOf : public StyleDecorationTabPage {
protected:
    int RowItemCount() const override { return Row::ROW_ITEM_COUNT; }
    void MakeList() override {
        // Without a scroll view no list is made and m_list stays null, which the accessors below
        // allow for. There is no guard against a second call: it would create another widget and
        // lose the pointer to the first, so call it once per page.
        if (m_scrollView) m_list = CreateWidget<UIRecycleListViewWidget<Row>>(m_scrollView->sceneObject());
    }
    Engine::LoopListView* View() const override { return m_list ? m_list->LoopRectView() : nullptr; }
    StyleDecorationRowBase* NewRow() override { return m_list ? m_list->CreateItem(m_itemRow.get()) : nullptr; }
    std::vector<StyleDecorationRowBase*> Rows() const override {
        // A vector of Row pointers does not convert to a vector of base pointers even though each
        // element does, so the rows are copied one by one. The result is a snapshot in list order
        // and does not follow later changes.
        std::vector<StyleDecorationRowBase*> out;
        if (m_list)
            for (Row* r : m_list->GetItemList()) out.push_back(r);
        return out;
    }

private:
    UIRecycleListViewWidget<Row>* m_list = nullptr;
};

class StyleDecorationHeadIconPage : public StyleDecorationTabPageOf<StyleDecorationPageHeadIconScrollRowItem> {
public:
    StyleDecorationHeadIconPage() { m_curUIPageType = HeadUIType::Head_IconPage; }
    void RegisterEvent() override;
    void ClearRedPoint();

protected:
    std::vector<HeadItemPtr> Source() const override;
    void Sort(std::vector<HeadItemPtr>& list) const override;
};

class StyleDecorationHeadFramePage : public StyleDecorationTabPageOf<StyleDecorationPageHeadFrameScrollRowItem> {
public:
    StyleDecorationHeadFramePage() { m_curUIPageType = HeadUIType::head_BorderPage; }

protected:
    std::vector<HeadItemPtr> Source() const override;
    void Sort(std::vector<HeadItemPtr>& list) const override;
};

class StyleDecorationChatFramePage : public StyleDecorationTabPageOf<StyleDecorationPageChatFrameScrollRowItem> {
public:
    StyleDecorationChatFramePage() { m_curUIPageType = HeadUIType::Chat_IconPage; }
    // Fills its data at creation and does not call the inherited OnCreate. The head icon and head
    // frame pages declare no OnCreate of their own here.
    void OnCreate() override { RefreshData(); }

protected:
    std::vector<HeadItemPtr> Source() const override;
    void Sort(std::vector<HeadItemPtr>& list) const override;
};

class StyleDecorationPage : public ChildPageBase {
public:
    // Ids of the functions that gate the frame and chat tabs. With kFuncChatFrame closed when the
    // page opens, it has two tabs instead of three.
    static constexpr int32_t kFuncHeadFrame = 352;
    static constexpr int32_t kFuncChatFrame = 387;
    static constexpr int32_t kTextTabHead = 20080010;
    static constexpr int32_t kTextTabFrame = 20080011;
    static constexpr int32_t kTextTabChat = 20080023;
    static constexpr int32_t kTextItemShort = 20010089;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldType, int newType) override;

    // A null item is valid and means no selection: the name empties and the change, unlock, wear
    // and go buttons hide. The preview builds up across calls, so choosing head 1002 and then
    // frame 2003 shows that head inside that frame.
    void UpdateDecorationSelectParam(const HeadItemPtr& item);
    void UpdateSelectInfo();
    void SetCostText(int32_t needMoneyType, int32_t needNum);
    void OnClickChangeBtn();
    void OnClickUnlockBtn();
    void OnClickGotoBtn();
    void SwitchPageAction(int oldPage, int newPage);
    void RefreshRedPoint();
    // Runs the selection again for the item already held. The argument refers to m_curSelectParam
    // itself, so the callee must cope with being handed its own member.
    void RefreshCurSelectParam() { UpdateDecorationSelectParam(m_curSelectParam); }

    // The page keeps ownership through m_switchPageMgr; callers only borrow the pointer, which is
    // null until the manager has been made.
    SwitchPageMgr* Switch() const { return m_switchPageMgr.get(); }
    const HeadItemPtr& Selection() const { return m_curSelectParam; }
    PlayerHeadItem* Preview() const { return m_playerHead; }
    ChatBubbleItem* Bubble() const { return m_chatBubble; }

    Engine::Ref<Engine::Transform> m_rectContent, m_itemHead, m_itemChat, m_tfActivityNodeContent, m_tfSwitchParent, m_goRewardParent, m_itemDescHead;
    Engine::Ref<Engine::SceneObject> m_itemEmpty, m_itemTab, m_goCost, m_goCurrencyCost, m_goItemCost, m_goHead;
    // m_btnWear stands for an item already in use and m_btnChange for one that is owned but not in
    // use. m_btnUnlock and m_btnGoto can appear together, as they do for a locked chat frame sold
    // for currency.
    Engine::Ref<Engine::Button> m_btnChange, m_btnUnlock, m_btnWear, m_btnGoto;
    Engine::Ref<Engine::Image> m_imgCostTYpe, m_imgLine1, m_imgLine2;
    Engine::Ref<Engine::Text> m_textCostValue, m_textName, m_textDesc, m_textHeadIconDesc;

    static int32_t GetTabNameByType(StyleDecorationPageType pageType);

private:
    void CreateTabByType(StyleDecorationPageType pageType);

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    PlayerHeadItem* m_playerHead = nullptr;
    ChatBubbleItem* m_chatBubble = nullptr;
    PlayerHeadItem* m_descPlayerHead = nullptr;
    HeadItemPtr m_curSelectParam;
    // Declared for the activation item's icon; the page draws none.
    RewardItem* m_costItem = nullptr;
    // BootyBaseShowData is only declared in this header, and unique_ptr needs the full type to
    // delete it. Code that creates or destroys a page must therefore include the type's
    // definition.
    std::unique_ptr<BootyBaseShowData> m_curShowData;
    // Where the description sat at creation; nothing moves it back yet.
    Engine::Vector3 m_playerNamePos;
};

}  // namespace KyvGame
