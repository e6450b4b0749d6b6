/*
 * Fills a pop-up with the friends whose best level is the requested one. OnCreate builds a
 * recycling list with no rows, InitUI then filters the friends into m_reachLst and sets the row
 * count, and the list calls OnGetItemByIndex for the rows it needs. Row indexes are indexes into
 * m_reachLst, so whoever changes that vector must also update the list's count and refresh its
 * shown rows.
 */
#include "features/stages/ClimbTowerFriendLstUI.h"

#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/schema/ClimbTower.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

void ClimbTowerFriendItem::ScriptGenerator() {
    m_tfPlayerHead = FindChild("bg/m_tfPlayerHead");
    m_textOfficer = FindChildComponent<Engine::Text>("bg/m_textOfficer");
    m_textName = FindChildComponent<Engine::Text>("bg/m_textName");
}

// Runs again when a row is reused for another friend, so every visible part must be written or
// cleared here.
void ClimbTowerFriendItem::InitItem(const ClimbTowerFriend& contactsData) {
    m_friend = contactsData;
    if (ProfileHooks::showContactHead && m_tfPlayerHead) {
        ProfileHooks::showContactHead(*this, m_tfPlayerHead.get(),
                                      {contactsData.head, contactsData.headSex, contactsData.headFrame, contactsData.headUrl, contactsData.bodyType});
        // Scaling and the click listener are applied once per row widget. Without m_bound each
        // reuse would add another listener, and one tap would open the detail several times. If
        // the head has no child yet, the flag stays false and the next InitItem tries again.
        if (!m_bound && m_tfPlayerHead->childCount() > 0) {
            Engine::Transform* head = m_tfPlayerHead->GetChild(0);
            head->SetLocalScale({kHeadScale, kHeadScale, kHeadScale});
            Engine::Button* button = head->sceneObject()->GetComponent<Engine::Button>();
            if (button == nullptr) button = head->sceneObject()->AddComponent<Engine::Button>();
            // The listener captures the row and not the friend, so a tap reads whatever m_friend
            // holds at that moment.
            button->onClick.AddListener([this] { OnClickHead(); });
            m_bound = true;
        }
    }
    if (m_textName) m_textName->SetPlainText(contactsData.roleName);
    const bool titled =
        StagesHooks::ShowOfficerTitle && StagesHooks::ShowOfficerTitle(m_textOfficer.get(), contactsData.guanZhiId);
    // Clears the title that a reused row may still show from its previous friend.
    if (!titled && m_textOfficer) m_textOfficer->SetText("");
}

void ClimbTowerFriendItem::OnClickHead() {
    if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(m_friend.roleId, m_friend.roleName);
}

void ClimbTowerFriendLstUI::ScriptGenerator() {
    m_tfCommonBg = FindChild("content/m_tfCommonBg");
    m_goScrollFriend = WidgetUtil::ObjectAt(*this, "content/infoBg/m_goScrollFriend");
    m_tfContent = FindChild("content/infoBg/m_goScrollFriend/Viewport/m_tfContent");
    m_itemFriend = WidgetUtil::ObjectAt(*this, "content/infoBg/m_goScrollFriend/Viewport/m_tfContent/m_itemFriend");
}

void ClimbTowerFriendLstUI::OnCreate() {
    if (m_tfCommonBg) m_commonPopBG = CreateWidget<CommonPopUpWindowBG>(m_tfCommonBg->sceneObject());
    if (m_commonPopBG)
        m_commonPopBG->Init(
            std::string(), [this] { Close(); }, CommonPopWindowType::Small, true);
    if (m_goScrollFriend) m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<ClimbTowerFriendItem>>(m_goScrollFriend.get());
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr)
        view->InitListView(0, [this](Engine::LoopListView*, int index) { return OnGetItemByIndex(index); });
}

Engine::LoopListViewItem* ClimbTowerFriendLstUI::OnGetItemByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_reachLst.size()) || m_recycleListViewWidget == nullptr) return nullptr;
    ClimbTowerFriendItem* item = m_recycleListViewWidget->CreateItem(m_itemFriend.get());
    if (item == nullptr) return nullptr;
    item->UpdateItem(index);
    item->InitItem(m_reachLst[static_cast<size_t>(index)]);
    return item->LoopItem();
}

// Looks up in two steps: the view maps the friend index to a shown item, and that item's id finds
// the row widget.
ClimbTowerFriendItem* ClimbTowerFriendLstUI::ItemAt(int index) const {
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    Engine::LoopListViewItem* shown = view ? view->GetShownItemByItemIndex(index) : nullptr;
    return shown ? m_recycleListViewWidget->GetItem(shown->ItemId()) : nullptr;
}

void ClimbTowerFriendLstUI::InitUI(int32_t levelID) {
    // A level without config leaves the title as it was, but the list below is still filled. A
    // TowerName of "Sky" with StoryNum 12 gives "Sky-" followed by the floor text for 12.
    if (const ResDef::ClimbTowerConfig* cfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(levelID);
        cfg && m_commonPopBG)
        m_commonPopBG->SetTitle(G::R("{0}-{1}", cfg->TowerName, G::R(kTextFloor, cfg->StoryNum)));
    m_reachLst.clear();
    if (StagesHooks::ClimbTowerFriends)
        for (ClimbTowerFriend& f : StagesHooks::ClimbTowerFriends())
            if (f.bestLevelId == levelID) m_reachLst.push_back(std::move(f));
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr) {
        view->SetListItemCount(static_cast<int>(m_reachLst.size()), true);
        // Two levels can have equally many friends, so the count alone does not show that the rows
        // must be bound again.
        view->RefreshAllShownItem();
    }
}

}  // namespace KyvGame
