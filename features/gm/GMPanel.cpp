/*
 * Turns typed text, a filled-in form and button presses into GM command lines, and shows the
 * replies. Free input and batches go through ExcuteGM, which records the line and hands it to
 * GmCommand::Execute. The form goes through OnExecute and ExecuteCfg, which choose client or
 * server by the row's GmType. Quick buttons from the command table fill that same form and run it
 * at once when the row asks for it. ClientGm keeps both histories, and two recall indices step
 * through them. Server replies arrive separately, through OnGmRes.
 */
#include "features/gm/GMPanel.h"

#include <charconv>
#include <ctime>
#include <sstream>
#include <cstdint>
#include <functional>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Chapter.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/NumberFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukPlatform.h"
#include "engine/Application.h"
#include "engine/media/Input.h"
#include "engine/SceneObject.h"
#include "features/gm/GmCmdHandle.h"
#include "features/gm/GmViewers.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GmCommand.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

// GmType decides both the list a command's button goes to and where ExecuteCfg sends it: 1 is
// handled in the client, anything else goes to the server.
constexpr uint32_t kGmTypeClient = 1;
constexpr uint32_t kGmTypeServerListed = 2;
constexpr const char* kCustomizeBattleArray = "CustomizeBattleArray";

// Accepts a whole decimal number and nothing around it: "12" gives 12, while "12a", " 12" and ""
// fail. Callers must test the result before using value, since "12a" has already stored 12 when
// the check on ptr fails.
bool ParseInt(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::string TrimLine(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // Text that is empty or all blanks has no first character to keep. Past this point a last one
    // must exist too: " add 1\r" has first 1 and last 5, so 5 characters, "add 1", are kept.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Writes without raising the field's change callbacks, so filling the form from code does not set
// off handlers. A missing control is skipped.
void SetInput(Engine::InputField* field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

// A missing control reads as empty text, which the form treats like a field left blank.
std::string InputText(const Engine::InputField* field) { return field ? field->text() : std::string(); }

void BindClick(Engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

// Each constructor sets a single callback, so one of these branches runs per press. The row
// callbacks also need their row, because it is dereferenced for the call.
void QuickGmButton::Action() const {
    if (m_actioncfg && m_cfg) m_actioncfg(m_gmText, *m_cfg);
    if (m_action) m_action(m_gmText);
    if (m_actionbatchcfg && m_batchCfg) m_actionbatchcfg(*m_batchCfg);
}

// ---- creation

void GMPanel::ScriptGenerator() {
    // When this returns early the control references stay unset, which is why the later methods
    // test each control before touching it.
    if (WukPlatform::IsSDKVersion()) return;
    m_Dropdown = FindChildComponent<Engine::Dropdown>("center/bg/Dropdown");
    OldGm_InputText = FindChildComponent<Engine::InputField>("center/bg/OldGm_InputText");
    m_input = FindChildComponent<Engine::InputField>("center/bg/Gm_InputText");
    m_Numinput = FindChildComponent<Engine::InputField>("center/bg/GmNum_InputText");
    m_IdInputField = FindChildComponent<Engine::InputField>("center/bg/GmID_InputText");
    GMexecute_InputText = FindChildComponent<Engine::InputField>("center/bg/GMexecute_InputText");
    executeBtn = FindChildComponent<Engine::Button>("center/bg/executeBtn");
    LastexecuteBtn = FindChildComponent<Engine::Button>("center/bg/LastexecuteBtn");
    executeNoCloseBtn = FindChildComponent<Engine::Button>("center/bg/executeNoCloseBtn");
    m_labelResult = FindChildComponent<Engine::InputField>("center/Panel/Scroll View/Viewport/TextDisplay");
    m_closeBtn = FindChildComponent<Engine::Button>("center/bg/BtnClose");
}

void GMPanel::BindMemberProperty() {
    if (WukPlatform::IsSDKVersion()) return;
    if (OldGm_InputText) OldGm_InputText->onEndEdit.AddListener([this](const std::string& text) { OnFreeInputEnd(text); });
    BindClick(m_closeBtn.get(), [this] { CloseGM(); });
    // The two execute buttons share one handler and differ just in whether the window may close
    // afterwards.
    BindClick(executeBtn.get(), [this] { OnExecute(true); });
    BindClick(executeNoCloseBtn.get(), [this] { OnExecute(false); });
    BindClick(LastexecuteBtn.get(), [this] { OnLastExecute(); });
    if (m_Dropdown) m_Dropdown->onValueChanged.AddListener([this](int value) { OnDropdownChanged(value); });
}

void GMPanel::OnCreate() {
    if (WukPlatform::IsSDKVersion()) return;
    // Both tables need their key functions set up here before BuildQuickButtons() walks them.
    m_GMCommandConfig.Init([](const ResDef::GMCommandConfig& row) { return row.GmId; });
    m_GMBatchConfig.Init([](const ResDef::GMBatchConfig& row) { return row.BatchId; });
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_GM_RES, CSMsgDelegate::Method(this, &GMPanel::OnGmRes));
    // Set once the reply handler is registered, so OnDestroy() removes it only if it was added,
    // and OnUpdate() ignores keys until then.
    m_built = true;
    BuildQuickButtons();
}

void GMPanel::OnDestroy() {
    // The delegate is built from the same object and method as in OnCreate(), so that it names the
    // handler registered there.
    if (m_built) GameClient::Instance().RmvCmdHandle(net::netMacros::CS_CMD_GM_RES, CSMsgDelegate::Method(this, &GMPanel::OnGmRes));
    m_built = false;
}

void GMPanel::OnVisible() {
    if (m_input) {
        m_input->Select();
        m_input->ActivateInputField();
    }
}

void GMPanel::OnUpdate() {
    if (m_built && Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) RecallText();
}

void GMPanel::BuildQuickButtons() {
    // The button's text is ignored, since the row already carries the command and its defaults.
    const auto cfgAction = [this](const std::string&, const ResDef::GMCommandConfig& row) { OnCfgButton(row); };
    for (const auto& [id, row] : m_GMCommandConfig.Data()) {
        // Rows of type 2 go left and rows of type 1 go right. A row of another type gets no
        // button, but typing its GmOrder into the form still finds it.
        if (row->GmType == kGmTypeServerListed) m_listRmdGmLeft.emplace_back(row->GmDes, row->GmOrder, cfgAction, row);
        if (row->GmType == kGmTypeClient) m_listRmdGmRight.emplace_back(row->GmDes, row->GmOrder, cfgAction, row);
    }
    for (const auto& [id, row] : m_GMBatchConfig.Data()) {
        m_listRmdGmBatch.emplace_back(row->BatchDes, std::to_string(row->BatchId),
                                      [this](const ResDef::GMBatchConfig& batch) { OnBatchButton(batch); }, row);
    }
    // Wraps an action so that the console closes first. The action is captured by value because
    // the wrapper outlives this call, and a null one makes a button that just closes the window.
    const auto closeAnd = [this](std::function<void()> then) {
        return [this, then](const std::string&) {
            CloseGM();
            if (then) then();
        };
    };
    m_listRmdGmOther.emplace_back("英雄大全", "", [this](const std::string&) { AllHeroes(); });
    m_listRmdGmOther.emplace_back(kLogCloseLabel, "log", [this](const std::string&) { ToggleLog(); });
    m_listRmdGmOther.emplace_back("道具大全", "addItem", closeAnd([] {
                                      if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GMGoodsUI>(nullptr, false, false);
                                  }));
    m_listRmdGmOther.emplace_back("装备大全", "", closeAnd(nullptr));
    m_listRmdGmOther.emplace_back("背包", "", closeAnd([] {
                                      if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GMBagUI>(nullptr, false, false);
                                  }));
    m_listRmdGmOther.emplace_back("显隐血量和攻击", "", closeAnd([this] { ToggleMonsterHp(); }));
    m_listRmdGmOther.emplace_back("服务器时间加24H", "settimeNextDay", [this](const std::string&) { AddServerDay(); });
    m_listRmdGmOther.emplace_back("隐藏/显示局内战斗UI", "activeBattleMainUI", [](const std::string&) {});
    // Prepares the form rather than running anything: the text becomes the command name and the
    // count is set to 1, because OnExecute() ignores an empty count. The user then types the
    // lineup into the ID field and presses execute.
    m_listRmdGmOther.emplace_back("自定义局内阵容", kCustomizeBattleArray, [this](const std::string& text) {
        SetInput(m_input.get(), text);
        SetInput(GMexecute_InputText.get(), "1");
    });
    BuildList("center/Batch Scroll View/Viewport/BatchQuickList", m_listRmdGmBatch, false);
    BuildList("center/bg/Left Scroll View/Viewport/LeftQuickList", m_listRmdGmLeft, false);
    BuildList("center/bg/Right Scroll View/Viewport/RightQuickList", m_listRmdGmRight, false);
    BuildList("center/Other Scroll View/Viewport/OtherQuickList", m_listRmdGmOther, true);
}

// Clones the list's "ButtonTemp" child once per entry. If the list or its template is not found,
// that list gets no buttons and the others are unaffected.
void GMPanel::BuildList(const char* listPath, const std::vector<QuickGmButton>& buttons, bool logList) {
    Engine::Transform* list = FindChild(listPath);
    Engine::Transform* temp = list ? FindChild(list, "ButtonTemp") : nullptr;
    if (temp == nullptr) return;
    // The template is hidden and stays in the list as the source of the clones, so each clone is
    // activated explicitly.
    temp->sceneObject()->SetActive(false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        Engine::SceneObject* clone = Engine::Instantiate(temp->sceneObject(), list);
        clone->SetActive(true);
        Engine::Text* label = FindChildComponent<Engine::Text>(clone->transform(), "Text");
        if (label) label->SetText(buttons[i].m_name);
        // The buttons live as long as the window; index into the list, which no longer grows.
        const std::vector<QuickGmButton>* owner = &buttons;
        if (auto* button = ComponentOf<Engine::Button>(clone)) button->onClick.AddListener([owner, i] { (*owner)[i].Action(); });
        // Keeps the caption of the log button, found by its "log" text, because it changes with
        // the log state. UpdateLogLevel() runs right away so that the caption matches the current
        // state from the start.
        if (logList && buttons[i].m_gmText == "log") {
            m_openLogLabel = label;
            UpdateLogLevel();
        }
    }
}

// ---- the road

void GMPanel::ShowText(const std::string& text) {
    if (!m_labelResult) return;
    // The box is rewritten with the new text in front: from empty, "a" and then "b" give
    // "b\r\na\r\n".
    m_labelResult->SetTextWithoutNotify(text + "\r\n" + m_labelResult->text());
}

// An empty line is logged but neither recorded nor run. The line is recorded before it runs, so it
// enters the history whatever the command does.
void GMPanel::ExcuteGM(const std::string& line) {
    DLogger::Error("input : {0}", line);
    if (line.empty()) return;
    ClientGm::Instance().AddCommend(line);
    // A new line restarts recall at index 0, so the next Up arrow does not continue from an older
    // position.
    m_gmCommendindex.index = 0;
    GmCommand::Execute(line, false);
}

void GMPanel::CloseGM() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMPanel>();
}

void GMPanel::ExcuteGMAndClose(const std::string& line) {
    CloseGM();
    ExcuteGM(line);
}

// Only fills and focuses the command field; the user still has to press execute.
void GMPanel::SetExample(const std::string& text) {
    SetInput(m_input.get(), text);
    if (m_input) m_input->ActivateInputField();
}

void GMPanel::AddQuality() {
    Engine::QualitySettings::IncreaseLevel(true);
    ShowText(QualityText());
}

void GMPanel::DecQuality() {
    Engine::QualitySettings::DecreaseLevel(true);
    ShowText(QualityText());
}

std::string GMPanel::QualityText() {
    return "shadowCascades:" + std::to_string(Engine::QualitySettings::shadowCascades()) + "\r\n" +
           "shadowDistance:" + NumberFormat::ToText(FormatArg(Engine::QualitySettings::shadowDistance())) + "\r\n" + "shadowProjection:" +
           std::string(Engine::QualitySettings::ShadowProjectionName(Engine::QualitySettings::shadowProjection()));
}

std::shared_ptr<const ResDef::GMCommandConfig> GMPanel::GetGMCommandConfig(uint32_t id) {
    // Starts out null, so an id for which the lookup sets no row gives the caller null.
    std::shared_ptr<const ResDef::GMCommandConfig> row;
    m_GMCommandConfig.TryGetValue(id, row, true);
    return row;
}

// Writes the non-zero parts and then the full count in brackets once there is at least 1k: 1049605
// is 1 MB, 1 kB and 5 bytes, giving "1M1k5(1049605)". 500 gives "500" and 0 gives an empty string.
std::string GMPanel::FormatSize(uint64_t bytes) {
    std::string text;
    const uint64_t mb = bytes / 1048576, kb = (bytes % 1048576) / 1024, b = bytes % 1024;
    if (mb > 0) text += std::to_string(mb) + "M";
    if (kb > 0) text += std::to_string(kb) + "k";
    if (b > 0) text += std::to_string(b);
    if (mb > 0 || kb > 0) text += "(" + std::to_string(bytes) + ")";
    return text;
}

void GMPanel::OnFreeInputEnd(const std::string& text) {
    if (text.empty()) return;
    // The whole text is recorded before it is split, so pasted lines are also kept together as one
    // entry; ExcuteGM then records each line by itself.
    ClientGm::Instance().AddCommend(text);
    m_gmCommendindex.index = 0;
    std::istringstream lines(text);
    std::string piece;
    while (std::getline(lines, piece, '\n')) {
        // Splitting at '\n' leaves the '\r' of a Windows line end on the piece, and trimming
        // removes it. Lines that are blank after that are skipped.
        piece = TrimLine(piece);
        if (piece.empty()) continue;
        ExcuteGM(piece);
        SetInput(OldGm_InputText.get(), "");
    }
}

// ---- the form

std::shared_ptr<const ResDef::GMCommandConfig> GMPanel::FindByOrder(const std::string& order) {
    for (const auto& [id, row] : m_GMCommandConfig.Data()) {
        if (row->GmOrder == order) return row;
    }
    return nullptr;
}

void GMPanel::OnExecute(bool canClose) {
    const std::string countText = InputText(GMexecute_InputText.get());
    // Without a count nothing runs, not even the custom lineup below; the quick buttons therefore
    // preset it to 1.
    if (countText.empty()) return;
    // The custom lineup is not looked up in the command table, so it must be caught before
    // FindByOrder(). The ID field is passed on as raw text here, not as a number.
    if (InputText(m_input.get()) == kCustomizeBattleArray) {
        BattleSys::Instance().InputGmStr(InputText(m_IdInputField.get()));
        return;
    }
    int64_t count = 0;
    if (!ParseInt(countText, count)) return;
    std::shared_ptr<const ResDef::GMCommandConfig> row = FindByOrder(InputText(m_input.get()));
    if (row == nullptr) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(std::string("请输入正确的GM命令！"));
        return;
    }
    // Holds what the history needs to refill the form. ExecuteCfg() adds the ID and number once it
    // has checked them.
    SaveGm entry;
    entry.saveCfg->GmOrder = InputText(m_input.get());
    entry.saveCfg->GmType = row->GmType;
    entry.saveCfg->ExecuteClose = row->ExecuteClose;
    // One press runs a command 1 to 10 times; any other count does nothing and leaves the form as
    // typed.
    if (count < 1 || count > 10) return;
    entry.BatchNum = static_cast<int32_t>(count);
    // Counts down so that the last run is the one with remaining 0: a count of 3 runs with 2, 1
    // and 0. Each run reads the form again, so the form may be cleared only in that last one.
    for (int64_t remaining = count - 1; remaining >= 0; --remaining) {
        if (!ExecuteCfg(static_cast<int>(remaining), entry, canClose)) return;
    }
}

// Joins the form into one line: "addhero" with ID 101 and number 1 becomes "addhero 101 1". An
// empty field adds nothing. A bad field returns false before anything is sent in this run, which
// also ends the caller's loop.
bool GMPanel::ExecuteCfg(int remaining, SaveGm& entry, bool canClose) {
    std::string line = InputText(m_input.get());
    const std::string id = InputText(m_IdInputField.get());
    const std::string num = InputText(m_Numinput.get());
    int64_t value = 0;
    if (!id.empty()) {
        // Parsing into 64 bits lets -1 and 4294967296 be rejected here instead of wrapping when
        // stored as uint32_t. The line itself keeps the digits as typed.
        if (!ParseInt(id, value) || value < 0 || value > UINT32_MAX) return false;
        entry.saveCfg->ItemId = static_cast<uint32_t>(value);
        line += " " + id;
    }
    if (!num.empty()) {
        if (!ParseInt(num, value) || value < 0 || value > UINT32_MAX) return false;
        entry.saveCfg->ItemNum = static_cast<uint32_t>(value);
        line += " " + num;
    }
    if (entry.saveCfg->GmType == kGmTypeClient) {
        ClientGm::Instance().HandleClientGM(line);
    } else {
        GmCommand::SendToServer(line);
    }
    m_gmCfgCommendindex.index = 0;
    // The history entry is added once per press, with its count in BatchNum, and not once per run.
    if (remaining == 0) {
        ClientGm::Instance().AddCommendCfg(entry);
        ClearForm();
        if (entry.saveCfg->ExecuteClose == 1 && canClose) CloseGM();
    }
    return true;
}

// Empties the form and hides the dropdown. It resets the position in the free-line history but
// leaves m_gmCfgCommendindex alone, and OnLastExecute() depends on that.
void GMPanel::ClearForm() {
    if (m_Dropdown) {
        m_Dropdown->ClearOptions();
        m_Dropdown->sceneObject()->SetActive(false);
    }
    m_gmCommendindex.index = 0;
    SetInput(m_input.get(), "");
    SetInput(GMexecute_InputText.get(), "");
    SetInput(m_Numinput.get(), "");
    SetInput(m_IdInputField.get(), "");
}

void GMPanel::OnCfgButton(const ResDef::GMCommandConfig& row) {
    // Clears first, so that an ID, number or dropdown from an earlier command cannot end up in
    // this one.
    ClearForm();
    SetInput(m_input.get(), row.GmOrder);
    // Zero in the row means no default: the field stays empty and ExecuteCfg() leaves it out of
    // the line.
    if (row.ItemId != 0) SetInput(m_IdInputField.get(), std::to_string(row.ItemId));
    if (row.ItemNum != 0) SetInput(m_Numinput.get(), std::to_string(row.ItemNum));
    SetInput(GMexecute_InputText.get(), "1");
    // ExecuteCfg() reads the form, so the fields above must be filled before this point. Passing 0
    // as remaining makes this single run the last one, which records it and clears the form.
    if (row.ExecuteDirectly == 1) {
        SaveGm entry;
        entry.saveCfg->GmOrder = row.GmOrder;
        entry.saveCfg->GmType = row.GmType;
        entry.saveCfg->ExecuteClose = row.ExecuteClose;
        entry.BatchNum = 1;
        ExecuteCfg(0, entry, true);
        return;
    }
    if (row.AssConfig == 0) {
        if (m_Dropdown) {
            m_Dropdown->ClearOptions();
            m_Dropdown->sceneObject()->SetActive(false);
        }
        return;
    }
    FillDropdown(row.AssConfig);
}

// Options read "id - name", and OnDropdownChanged() relies on the id standing before the first
// space. A value with no case below shows an empty dropdown.
void GMPanel::FillDropdown(uint32_t assConfig) {
    if (!m_Dropdown) return;
    m_Dropdown->sceneObject()->SetActive(true);
    m_Dropdown->ClearOptions();
    std::vector<std::string> options;
    const auto option = [](auto id, const std::string& name) { return std::to_string(id) + " - " + name; };
    switch (assConfig) {
        case 1: {
            // This table is a local, set up anew on each call; the other cases read from shared
            // managers.
            ResDictionary<uint32_t, ResDef::GamePlayGongFaCfg> skills;
            skills.Init([](const ResDef::GamePlayGongFaCfg& row) { return row.GongFaID; });
            BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
            const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
            // The tests run left to right, so roleid is read only when there is a battle, player
            // data and a player manager. Skills are offered only if that player is in the battle.
            const bool hasPlayer = battle && me && battle->Context().PlayerMgr() &&
                                   battle->Context().PlayerMgr()->GetPlayerByRoleID(me->roleid) != nullptr;
            for (const auto& [id, row] : skills.Data()) {
                if (battle == nullptr) {
                    DLogger::Warning("skill error :{0}", row->GongFaID);
                    continue;
                }
                if (hasPlayer) options.push_back(option(row->GongFaID, row->GongFaDesc));
            }
            break;
        }
        case 3:
            for (const auto& row : ItemConfigMgr::Instance().DicCurrencyTypeCfgs()) options.push_back(option(row->CurrencyType, row->CurrencyName));
            break;
        case 4:
            for (const auto& row : HeroConfigMgr::Instance().GetAllHeroCfg()) options.push_back(option(row->HeroID, row->Name));
            break;
        case 5:
            for (const ResDef::ChapterConfig* row : LevelCfgMgr::Instance().GetAllChapterConfig()) {
                if (row) options.push_back(option(row->ChapterID, row->Name));
            }
            break;
        default:
            break;
    }
    m_Dropdown->AddOptions(options);
}

void GMPanel::OnDropdownChanged(int value) {
    if (!m_Dropdown) return;
    std::string caption;
    // The caption shown is preferred; without a caption control, the index is checked against the
    // options before use.
    if (m_Dropdown->captionText()) {
        caption = m_Dropdown->captionText()->text();
    } else if (value >= 0 && static_cast<size_t>(value) < m_Dropdown->options.size()) {
        caption = m_Dropdown->options[static_cast<size_t>(value)].text;
    }
    // Cuts "101 - Name" at the first space and puts "101" in the ID field. An empty caption has no
    // space and clears the field.
    SetInput(m_IdInputField.get(), caption.substr(0, caption.find(' ')));
}

void GMPanel::OnBatchButton(const ResDef::GMBatchConfig& batch) {
    for (const auto& data : batch.BatchOders) {
        std::string line = data.BatchDName;
        if (line.empty()) continue;
        // Only the first word names the command: "addhero 101 1" is looked up as "addhero".
        // Entries that are empty or not in the table are skipped and the rest still run.
        std::shared_ptr<const ResDef::GMCommandConfig> row = FindByOrder(line.substr(0, line.find(' ')));
        if (row == nullptr) continue;
        // ExcuteGM() takes bare text without a GmType, so a client command is marked by a leading
        // "$".
        if (row->GmType == kGmTypeClient) line = "$" + line;
        ExcuteGM(line);
    }
    CloseGM();
}

// ---- recall

void GMPanel::RecallText() {
    std::string line;
    const bool inRange = ClientGm::Instance().GetCommendByIndex(m_gmCommendindex.index, line);
    // Advance() gets both results, whether the index was in range and whether a line was found,
    // and moves the position for the next key press.
    m_gmCommendindex.Advance(inRange, !line.empty());
    if (!line.empty()) SetInput(OldGm_InputText.get(), line);
    // Focus goes back to the free input even when no line was found, so typing can go on.
    if (OldGm_InputText) {
        OldGm_InputText->Select();
        OldGm_InputText->ActivateInputField();
    }
}

void GMPanel::OnLastExecute() {
    // Repeated presses step through the saved runs because this does not reset their index. The
    // form is only filled; running it again takes an execute press. With no entry the form stays
    // empty.
    ClearForm();
    const SaveGm* entry = nullptr;
    const bool inRange = ClientGm::Instance().GetCommendCfgByIndex(m_gmCfgCommendindex.index, entry);
    m_gmCfgCommendindex.Advance(inRange, entry != nullptr);
    if (entry == nullptr) return;
    SetInput(m_input.get(), entry->saveCfg->GmOrder);
    if (entry->saveCfg->ItemId != 0) SetInput(m_IdInputField.get(), std::to_string(entry->saveCfg->ItemId));
    if (entry->saveCfg->ItemNum != 0) SetInput(m_Numinput.get(), std::to_string(entry->saveCfg->ItemNum));
    SetInput(GMexecute_InputText.get(), std::to_string(entry->BatchNum));
}

// ---- tools

void GMPanel::AllHeroes() {
    // Sends one line per configured hero, such as "addhero 101 1", and each is recorded in the
    // history like a typed line.
    for (const auto& row : HeroConfigMgr::Instance().GetAllHeroCfg()) ExcuteGM("addhero " + std::to_string(row->HeroID) + " 1");
}

void GMPanel::ToggleLog() {
    DLogger::SetIsCloseLog(!DLogger::IsCloseLog());
    UpdateLogLevel();
}

void GMPanel::UpdateLogLevel() {
    DLogger::UpdateLogLevel();
    // The caption names what the next press will do, not the current state: while logging is
    // closed it offers to open it.
    if (m_openLogLabel) m_openLogLabel->SetText(DLogger::IsCloseLog() ? kLogOpenLabel : kLogCloseLabel);
}

void GMPanel::ToggleMonsterHp() {
    ClientGm& gm = ClientGm::Instance();
    // The flag lives in ClientGm and not in the window, so it outlasts the console. Actors already
    // present are refreshed, and only if an actor manager exists.
    gm.ShowMonsterHp = !gm.ShowMonsterHp;
    DLogger::Warning(gm.ShowMonsterHp ? "已打开怪物血量显示" : "已关闭怪物血量显示");
    if (ActorManager::HasInstance()) ActorManager::Instance().RefreshAllActorGMHPShow();
}

void GMPanel::AddServerDay() {
    // Adds 86400 seconds, 24 hours, to the server's clock. The result is written in the device's
    // local time zone; 19 characters and the terminator fit the 32-byte buffer.
    const std::time_t next = static_cast<std::time_t>(TimeUtil::GetServerSeconds()) + 86400;
    std::tm local{};
    localtime_r(&next, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    ExcuteGM(std::string("settime ") + text);
}

void GMPanel::OnGmRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A failed request and a missing package both end here, so pkg is not read. The result name
    // shows which error it was.
    if (result != CSMsgResult::NoError || pkg == nullptr) {
        ShowText(std::string("发送GM失败:") + GmCmdHandle::MsgResultName(result));
        return;
    }
    // A reply whose body holds no GM result shows nothing.
    if (const net::CSGMRes* res = pkg->Body->GMRes()) ShowText(res->msg);
}

// ---- controller

void InputUIController::RegUIMessage() { GameEvent::AddListener(ICommUI_Event::ShowGmPannel(), &InputUIController::OnShowGMUI); }

void InputUIController::OnShowGMUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GMPanel>(nullptr, true, false);
}

}  // namespace KyvGame
