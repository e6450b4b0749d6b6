/*
 * Connects talent and official rank to the hero attributes, the main screen, the profile popup and
 * the stages, and offers their windows as jump targets. Install registers the talent system and
 * its controller, then fills the two groups of hooks. The hooks read the managers and the function
 * checks at call time, so they follow the current data and do not depend on what was wired first.
 * TourStep reopens the same windows through those targets and hooks, so it relies on Install
 * having run.
 */
#include "app/ProgressionWiring.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/WindowTour.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Head.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/main/MainScreenHooks.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/officialrank/OfficerUI.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "features/profile/talent/TalentPage.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/social/friends/FriendMgr.h"
#include "features/stages/StagesHooks.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Turns raw numbers into one typed impact. The casts check no range, so unwanted data types have
// to be filtered out before the call.
ActorAttrImpactData Impact(int32_t dataType, uint8_t addType, float value) {
    ActorAttrImpactData impact;
    impact.UpdateData(static_cast<ActorAttrDataType>(dataType), static_cast<ActorAttrAddType>(addType), value);
    return impact;
}

void FillTalentHooks() {
    PlayerDataHooks::TalentPoint = [] {
        // The clamp has to come before the cast: -1 points would otherwise turn into 4294967295,
        // whereas here they become 0.
        return static_cast<uint32_t>(std::max(TalentDataMgr::Instance().GetTalentPoint(), 0));
    };
    PlayerDataHooks::RefreshTalentRedDot = [] { TalentDataMgr::Instance().RefreshTalentRedNode(); };
    // Only real attributes reach the heroes; empty slots were summed too.
    HeroHooks::TalentAttrs = [] {
        HeroHooks::Impacts out;
        // Data types of 0 or below are skipped. Types 0, 3 and 3 give two impacts, both of type 3,
        // because equal types are not merged here.
        for (const TalentAttr& a : TalentDataMgr::Instance().GetTalentActiveAttrData())
            if (a.DataType > 0) out.push_back(Impact(a.DataType, a.AddType, a.Value));
        return out;
    };
    MainScreenHooks::RegisterCheck(MainCheck::TalentRed,
                                   [] { return TalentDataMgr::Instance().CheckTalentPageRedPoint(); });
    UIJumpTargets::RegisterWindow<TalentPage>("TalentPage");
}

// Serves more than the rank itself: the main screen's task line, the battle pass tied to the rank,
// the rank titles in the popup and the stages, and the friend data the stages show.
void FillOfficerHooks() {
    HeroHooks::OfficerAttrs = [] {
        HeroHooks::Impacts out;
        // No data type is filtered here, unlike for the talents: each attribute of the current
        // rank becomes one impact.
        for (const ResDef::ResAttrImpactData* a : OfficerDataMgr::Instance().CurRankAttrs())
            out.push_back(Impact(a->DataType, a->AddType, a->Value));
        return out;
    };
    MainScreenHooks::GetCurTaskingEntryList = [] { return OfficerDataMgr::Instance().GetCurTaskingEntryList(); };
    MainScreenHooks::GetGuanZhiTaskConfigList = [](uint32_t taskId) {
        return OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(taskId);
    };
    MainScreenHooks::GetGuanZhiTaskConfig = [](uint32_t taskId, uint32_t subId) {
        return OfficerConfigMgr::Instance().GetGuanZhiTaskConfig(taskId, subId);
    };
    MainScreenHooks::GetGuanZhiConfig = [](uint32_t guanZhiId) {
        return OfficerConfigMgr::Instance().GetGuanZhiConfig(guanZhiId);
    };
    MainScreenHooks::SetOfficerTextColor = [](const ResDef::GuanZhiConfig& cfg, Engine::Text* text) {
        if (text != nullptr) OfficerSys::Instance().SetTextColor(cfg, text);
    };
    MainScreenHooks::RegisterCheck(MainCheck::OfficerEnd, [] { return OfficerDataMgr::Instance().IsEnd(); });
    MainScreenHooks::RegisterCheck(MainCheck::OfficerRed,
                                   [] { return OfficerDataMgr::Instance().HaveCurOfficerRedNote(); });
    // The ids are widened to the signed 64-bit type that the count hooks share.
    MainScreenHooks::RegisterCount(MainCount::CurGuanZhiID,
                                   [] { return static_cast<int64_t>(OfficerDataMgr::Instance().CurGuanZhiID); });
    MainScreenHooks::RegisterCount(MainCount::CurGuanZhiTaskID,
                                   [] { return static_cast<int64_t>(OfficerDataMgr::Instance().CurGuanZhiTaskID()); });
    MainScreenHooks::RegisterCount(MainCount::NextGuanZhiTaskID,
                                   [] { return static_cast<int64_t>(OfficerDataMgr::Instance().NextGuanZhiTaskID()); });
    UIJumpTargets::RegisterWindow<OfficerUI>("OfficerUI");
    // The rank battle pass: its level rows target rank ids.
    OfficerHooks::PassInfo = [](uint32_t guanZhiId) -> std::optional<OfficerPassInfo> {
        // Nullopt means that there is no pass to show. A returned info with a null levelRow says
        // something else: the pass exists, but none of its levels targets this rank.
        if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(OfficerHooks::kFuncPass, false))
            return std::nullopt;
        ZhanLingData* pass = TongXingZhengDataMgr::Instance().GetZhanLingData(PassAct::kGuanZhi, false);
        if (pass == nullptr) return std::nullopt;
        OfficerPassInfo info;
        info.levelRow = pass->GetZhanLingCfgByTargetId(static_cast<int32_t>(guanZhiId));
        info.passLevel = pass->CurrZhanLingLevel();
        // Without a level row, the entry and the bought flag keep their defaults, while the pass
        // level is filled in either way.
        if (info.levelRow != nullptr) {
            // The lookup takes two steps, from rank id to row and from the row's level to the
            // entry. If rank 12 belongs to a row of level 5, the entry of level 5 is read, and the
            // purchase is checked for that row's stage.
            info.entry = pass->GetZhanLingEntry(static_cast<int32_t>(info.levelRow->ZhanLingLevel));
            info.stageBought = pass->IsBuy(info.levelRow->Stage);
        }
        return info;
    };
    OfficerHooks::OpenPass = [](bool checkActivity, std::function<void()> onOpened) {
        // The function check applies to each caller, the activity check below just to those who
        // ask for it. When either refuses, no window opens and onOpened is not called.
        if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(OfficerHooks::kFuncPass, false)) return;
        if (checkActivity && !ActivityDataMgr::Instance().IsActivtyOpen(PassAct::kGuanZhi)) return;
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        // Full screen, as every opener of the pass window does: no waiting overlay, no pop tween.
        mgr->ShowFullWindowAsync<TongXingZhengMainUI>([onOpened](TongXingZhengMainUI* ui) {
            if (ui == nullptr) return;
            // The page is switched before the caller is told, so onOpened finds the rank page
            // selected.
            ui->SwitchPage(OfficerHooks::kPassPage);
            if (onOpened) onOpened();
        });
    };
    ProfileHooks::showOfficerTitle = [](Engine::Text* text, uint32_t guanZhiId) {
        const ResDef::GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(guanZhiId);
        // False tells the caller that nothing was written: the text keeps its old content and
        // colour.
        if (row == nullptr || text == nullptr) return false;
        text->SetText("【" + row->GuanZhiName + "】");
        OfficerSys::Instance().SetTextColor(*row, text);
        return true;
    };
    // Repeats the steps of showOfficerTitle for the stages' own hook, so a change to the title's
    // brackets or colour has to be made in both.
    StagesHooks::ShowOfficerTitle = [](Engine::Text* text, uint32_t guanZhiId) {
        const ResDef::GuanZhiConfig* row = OfficerConfigMgr::Instance().GetGuanZhiConfig(guanZhiId);
        if (row == nullptr || text == nullptr) return false;
        text->SetText("【" + row->GuanZhiName + "】");
        OfficerSys::Instance().SetTextColor(*row, text);
        return true;
    };
    StagesHooks::ClimbTowerFriends = [] {
        std::vector<ClimbTowerFriend> out;
        for (const ContactsPtr& c : FriendMgr::Instance().GetFriendListData()) {
            if (!c) continue;
            // The values are matched by position, so their order has to follow ClimbTowerFriend.
            // Neighbours of similar type could be swapped without a compile error.
            out.push_back({c->roleId, c->roleName, c->GuanZhiID, c->ClimbTowerUnlockBestLevelID, c->head, c->HeadSex,
                           c->HeadFrame, c->HeadURL, c->BodyType});
        }
        return out;
    };
    StagesHooks::AddFriendHead = [](UIWindowBase& owner, Engine::Transform* parent, const ClimbTowerFriend& f,
                                    std::function<void()> onClick) -> UIWindowWidget* {
        // Makes a new head on each call and does not look for an existing one, so a second call
        // for the same parent adds a second head.
        PlayerHeadItem* head = owner.CreateWidgetByType<PlayerHeadItem>(parent);
        if (head == nullptr) return nullptr;
        head->SetContactValue(f.head, f.headSex, f.headFrame, f.headUrl, f.bodyType);
        head->BinkAction(std::move(onClick));
        return head;
    };
}

}  // namespace

void ProgressionWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("TalentDataMgr"))
        registry.Register("TalentDataMgr", []() -> ILogicSys& { return TalentDataMgr::Instance(); });
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("TalentPageController"))
        controllers.Register("TalentPageController", [] { return std::make_unique<TalentPageController>(); });
    FillTalentHooks();
    FillOfficerHooks();
}

bool ProgressionWiring::TourStep() {
    static WindowTour tour({
        {"talent page", "TalentPage", [] { UIJumpTargets::Open("TalentPage", {}); }},
        {"official rank", "OfficerUI", [] { UIJumpTargets::Open("OfficerUI", {}); }},
        // The rank's pass rewards lead on to the pass window's rank page.
        {"official rank pass", "TongXingZhengMainUI", [] {
             // False skips the activity check, but the function check inside OpenPass still
             // applies, so this step may open nothing.
             if (OfficerHooks::OpenPass) OfficerHooks::OpenPass(false, nullptr);
         }},
    });
    // This answer also ends the profile tour, which steps this one last.
    return tour.Step();
}

}  // namespace KyvGame
