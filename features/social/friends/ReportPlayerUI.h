/*
 * Declares the reason row and the window that owns the choice. A row knows its index and reason id
 * and passes both through a callback, so it needs no knowledge of the window; the window turns
 * that pair into the selection and the later request.
 */
#pragma once

// The report window: one reason picked from the report-reason table, sent through chat's report
// request with the reported message when it came from chat. It closes on the report click.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSChatItemData;
}

namespace ResDef {
class ReportConfig;
}

namespace KyvGame {

// Init gives the row its index and id; until then both are 0.
class ReportInfoItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const ResDef::ReportConfig& cfg, int32_t index);
    void ChangeSelect(bool isSelect);
    void SetCallBack(std::function<void(int32_t, uint32_t)> callback) { m_selectCallback = std::move(callback); }

    Engine::Ref<Engine::Transform> m_goSelectImage, m_goSelectGreenImage;
    Engine::Ref<Engine::Toggle> m_toggleSelect;
    Engine::Ref<Engine::Text> m_textInfo;
    int32_t m_index = 0;
    uint32_t m_reportId = 0;
    // May be empty: the row tests it before calling. The window's callback captures the window, so
    // it must not run after the window is gone.
    std::function<void(int32_t, uint32_t)> m_selectCallback;
};

class ReportPlayerUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void Init(uint64_t roleID, const net::CSChatItemData* chatData);
    void RefreshSelect(int32_t selectIndex, uint32_t reportId);
    void OnClickReport();
    uint32_t ReportId() const { return m_reportId; }
    const std::vector<ReportInfoItem*>& Rows() const { return m_reportInfoItems; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnReport;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReportInfo;

private:
    int32_t m_nowSelectIndex = 0;
    // 0 means that no reason is chosen, and nothing is sent then.
    uint32_t m_reportId = 0;
    std::vector<ReportInfoItem*> m_reportInfoItems;
    uint64_t m_roleID = 0;
    // Null when the report did not come with a chat message. A shared_ptr can be declared here
    // with the message type known by name alone.
    std::shared_ptr<net::CSChatItemData> m_chatData;
};

}  // namespace KyvGame
