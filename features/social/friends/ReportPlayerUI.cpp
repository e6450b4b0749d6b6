/*
 * Fills the report window with one row per configured reason and keeps exactly one index and
 * reason id as the choice. A toggle switched on calls back into RefreshSelect, which stores the
 * choice and sets all the toggles to match. OnCreate makes the first reason the starting choice,
 * and the report click sends the stored id with the player and any copied chat message.
 */
#include "features/social/friends/ReportPlayerUI.h"

#include "core/app/DLogger.h"
#include "features/chat/ChatSys.h"
#include "features/social/SocialUi.h"
#include "features/social/friends/FriendMgr.h"
#include "protocol/schema/Chat.h"

namespace KyvGame {

using namespace SocialUi;

void ReportInfoItem::ScriptGenerator() {
    m_goSelectImage = FindChild("m_goSelectImage");
    m_goSelectGreenImage = FindChild("m_goSelectGreenImage");
    m_toggleSelect = FindChildComponent<Engine::Toggle>("m_toggleSelect");
    m_textInfo = FindChildComponent<Engine::Text>("m_toggleSelect/m_textInfo");
}

void ReportInfoItem::BindMemberProperty() {
    if (!m_toggleSelect) return;
    m_toggleSelect->onValueChanged.AddListener([this](bool on) {
        // Only switching on reports a choice. RefreshSelect switches the other rows off, and those
        // changes must not count as new choices.
        if (on && m_selectCallback) m_selectCallback(m_index, m_reportId);
        if (!on && m_toggleSelect) m_toggleSelect->SetIsOnWithoutNotify(false);
        SetShown(m_goSelectGreenImage.get(), on);
    });
}

void ReportInfoItem::Init(const ResDef::ReportConfig& cfg, int32_t index) {
    m_index = index;
    m_reportId = cfg.ReportID;
    SetText(m_textInfo.get(), T(static_cast<int32_t>(cfg.ReportTextID)));
    SetShown(m_goSelectGreenImage.get(), false);
}

void ReportInfoItem::ChangeSelect(bool isSelect) {
    if (m_toggleSelect) m_toggleSelect->SetIsOn(isSelect);
}

void ReportPlayerUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_tfContent = FindChild("bkg/ScrollView/Viewport/m_tfContent");
    if (Engine::Transform* t = FindChild("bkg/ScrollView/Viewport/m_tfContent/m_itemReportInfo")) m_itemReportInfo = t->sceneObject();
    m_btnReport = FindChildComponent<Engine::Button>("bkg/m_btnReport");
}

void ReportPlayerUI::BindMemberProperty() {
    Bind(m_btnClose.get(), [this] { Close(); });
    Bind(m_btnReport.get(), [this] { OnClickReport(); });
}

void ReportPlayerUI::OnCreate() {
    SetShown(m_itemReportInfo.get(), false);
    const ResRowList<ResDef::ReportConfig>& reasons = FriendCfgMgr::Instance().GetReportConfigs();
    // With no reasons m_reportId stays 0, which OnClickReport refuses to send.
    if (reasons.empty()) return;
    AdjustIconNum(&m_reportInfoItems, static_cast<int>(reasons.size()), m_tfContent.get(), m_itemReportInfo.get());
    // Bounded by both sizes, as the number of rows made need not equal the number of reasons.
    for (size_t i = 0; i < m_reportInfoItems.size() && i < reasons.size(); ++i) {
        ReportInfoItem* row = m_reportInfoItems[i];
        if (row == nullptr) continue;
        row->Init(*reasons[i], static_cast<int32_t>(i));
        row->m_selectCallback = [this](int32_t index, uint32_t id) { RefreshSelect(index, id); };
    }
    // The index starts at 0, which matches the first reason's id passed with it.
    RefreshSelect(m_nowSelectIndex, reasons.front()->ReportID);
}

void ReportPlayerUI::Init(uint64_t roleID, const net::CSChatItemData* chatData) {
    m_roleID = roleID;
    if (chatData == nullptr) return;
    m_chatData = std::make_shared<net::CSChatItemData>();
    // A copy, so the report does not depend on the caller's message staying alive while the window
    // is open.
    chatData->CopyTo(*m_chatData);
}

void ReportPlayerUI::RefreshSelect(int32_t selectIndex, uint32_t reportId) {
    // Stored before any toggle changes: SetIsOn can run a row's listener, which calls this method
    // again, and that call must find the same choice.
    m_nowSelectIndex = selectIndex;
    m_reportId = reportId;
    for (ReportInfoItem* row : m_reportInfoItems)
        if (row && row->m_toggleSelect) row->m_toggleSelect->SetIsOn(row->m_index == selectIndex);
}

void ReportPlayerUI::OnClickReport() {
    // Without a reason row there is nothing to send: never a report with reason 0.
    if (m_reportId == 0) {
        DLogger::Warning("report of {0}: no report reason to send", m_roleID);
        return;
    }
    ChatSys::Instance().ChatReportReq(m_roleID, static_cast<int32_t>(m_reportId), m_chatData.get());
    Close();
}

}  // namespace KyvGame
