/*
 * Declares the console window, the quick buttons it owns and the controller that opens it on a UI
 * event. A press runs QuickGmButton::Action(), which calls back into the window with the button's
 * text or table row. ScriptGenerator() has to find the controls before BindMemberProperty()
 * attaches handlers to them, and OnCreate() then loads the tables and builds the buttons. The
 * histories themselves are kept outside the window, in ClientGm; only the positions in them are
 * members here.
 */
#pragma once

// The developer console: a free input of GM lines, a form for one configured command, quick buttons
// from the command and batch tables, fixed tool buttons, recall of earlier lines and a result box.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/GamePlaySkill.h"
#include "core/util/CSMsgResult.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/gm/ClientGm.h"
#include "protocol/package/CSPkg.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// A caption with one of three kinds of action: plain text, a command row or a batch row. The
// constructor chosen decides which callback is set, and the other two stay empty.
class QuickGmButton {
public:
    using TextAction = std::function<void(const std::string&)>;
    using CfgAction = std::function<void(const std::string&, const ResDef::GMCommandConfig&)>;
    using BatchAction = std::function<void(const ResDef::GMBatchConfig&)>;

    QuickGmButton(std::string name, std::string gmText, TextAction action)
        : m_name(std::move(name)), m_action(std::move(action)), m_gmText(std::move(gmText)) {}
    QuickGmButton(std::string name, std::string gmText, CfgAction action, std::shared_ptr<const ResDef::GMCommandConfig> cfg)
        : m_name(std::move(name)), m_actioncfg(std::move(action)), m_gmText(std::move(gmText)), m_cfg(std::move(cfg)) {}
    QuickGmButton(std::string name, std::string gmText, BatchAction action, std::shared_ptr<const ResDef::GMBatchConfig> batch)
        : m_name(std::move(name)), m_actionbatchcfg(std::move(action)), m_gmText(std::move(gmText)), m_batchCfg(std::move(batch)) {}

    void Action() const;

    std::string m_name;
    BatchAction m_actionbatchcfg;
    CfgAction m_actioncfg;
    TextAction m_action;
    // Handed to the text and command callbacks; BuildList() also uses it to recognise the log
    // button.
    std::string m_gmText;
    // Shared with the table, so the row stays valid for as long as the button holds it.
    std::shared_ptr<const ResDef::GMCommandConfig> m_cfg;
    std::shared_ptr<const ResDef::GMBatchConfig> m_batchCfg;
};

class GMPanel : public UIWindow {
public:
    static constexpr const char* kLogOpenLabel = "打开日志";
    static constexpr const char* kLogCloseLabel = "关闭日志";

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnVisible() override;
    void OnUpdate() override;

    // Newest on top.
    void ShowText(const std::string& text);
    // The GM line road, recording the line first.
    void ExcuteGM(const std::string& line);
    void CloseGM();
    void ExcuteGMAndClose(const std::string& line);
    void SetExample(const std::string& text);
    // The engine's quality level one up or down (expensive changes applied), then its shadow settings.
    void AddQuality();
    void DecQuality();
    static std::string QualityText();
    std::shared_ptr<const ResDef::GMCommandConfig> GetGMCommandConfig(uint32_t id);
    static std::string FormatSize(uint64_t bytes);

    // The control handlers.
    void OnFreeInputEnd(const std::string& text);
    // Closing needs two agreements: canClose from the button pressed and ExecuteClose equal to 1
    // in the command's row.
    void OnExecute(bool canClose);
    void OnLastExecute();
    void OnDropdownChanged(int value);
    void RecallText();
    void UpdateLogLevel();
    void OnGmRes(CSMsgResult result, const net::CSPkg* pkg);

    const std::vector<QuickGmButton>& LeftButtons() const { return m_listRmdGmLeft; }
    const std::vector<QuickGmButton>& RightButtons() const { return m_listRmdGmRight; }
    const std::vector<QuickGmButton>& BatchButtons() const { return m_listRmdGmBatch; }
    const std::vector<QuickGmButton>& OtherButtons() const { return m_listRmdGmOther; }

    // The controls are found by path and may be unset, so test each one before use.
    Engine::Ref<Engine::Dropdown> m_Dropdown;
    Engine::Ref<Engine::InputField> OldGm_InputText, m_input, GMexecute_InputText, m_Numinput, m_IdInputField, m_labelResult;
    Engine::Ref<Engine::Button> m_closeBtn, executeBtn, LastexecuteBtn, executeNoCloseBtn;
    Engine::Ref<Engine::Text> m_openLogLabel;
    // The Up arrow steps through free lines with this index and LastexecuteBtn through saved form
    // runs with the next one; the two move independently.
    GmRecall m_gmCommendindex;
    GmRecall m_gmCfgCommendindex;

private:
    void BuildQuickButtons();
    void BuildList(const char* listPath, const std::vector<QuickGmButton>& buttons, bool logList);
    void ClearForm();
    // One configured run; false when a field is not a whole number.
    bool ExecuteCfg(int remaining, SaveGm& entry, bool canClose);
    void OnCfgButton(const ResDef::GMCommandConfig& row);
    void OnBatchButton(const ResDef::GMBatchConfig& batch);
    void FillDropdown(uint32_t assConfig);
    std::shared_ptr<const ResDef::GMCommandConfig> FindByOrder(const std::string& order);
    void ToggleLog();
    void ToggleMonsterHp();
    void AddServerDay();
    void AllHeroes();

    // Click handlers keep the address of these vectors and an index into them, so do not add,
    // remove or reorder entries once BuildList() has run.
    std::vector<QuickGmButton> m_listRmdGmLeft, m_listRmdGmRight, m_listRmdGmOther, m_listRmdGmBatch;
    ResDictionary<uint32_t, ResDef::GMCommandConfig> m_GMCommandConfig;
    ResDictionary<uint32_t, ResDef::GMBatchConfig> m_GMBatchConfig;
    // True between OnCreate() and OnDestroy() while the reply handler is registered.
    bool m_built = false;
};

// Opens the console when asked.
class InputUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void OnShowGMUI();
};

}  // namespace KyvGame
