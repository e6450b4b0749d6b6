#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSBootyAwardList;
class CSHeroOneKeyStarUpRes;
class CSPkg;
}  // namespace net

namespace KyvGame {

class HeroOneKeyStarUpData;

// One replacement item of a cost group: the item and the units used.
struct HeroCostItem {
    int32_t ItemID = 0;
    int32_t ItemCnt = 0;
};

// The hero requests and notifications. Screens call these and never build hero messages; answers
// carry only results and awards (the roster changes through the server's hero records), so no
// handler here touches the roster beyond its red dots.
class HeroNetMgr : public DataCenterModule<HeroNetMgr> {
public:
    // What the messages hold.
    static constexpr size_t kMaxStarUpGroups = 4;
    static constexpr size_t kMaxSpGroups = 2;
    static constexpr size_t kMaxGroupHeroes = 8;
    static constexpr size_t kMaxGroupItems = 2;
    static constexpr size_t kMaxOneKeyHeroes = 64;
    static constexpr size_t kMaxDecompose = 256;

    void Init() override;
    // The role's roster and attribute state goes with the role.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void HandleFightPlanData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleHeroData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleHeroZhenRongData(CSMsgResult result, const net::CSPkg* pkg);

    // Requests; each returns whether the request went out.
    bool ReqHeroLvUp(uint32_t heroNO, uint32_t isAuto);
    bool ReqHeroPlanEnter(uint32_t oldHeroNo, uint32_t newHeroNo);
    bool ReqHeroStarLvUp(uint32_t heroNo, const std::vector<std::vector<int32_t>>& costHeroList, uint32_t costHeroNum,
                         const std::vector<std::vector<HeroCostItem>>& costItemList, std::function<void()> resAct,
                         uint32_t minStar);
    bool SendHeroBuyBagLimit();
    bool ReqHeroDecompose(const std::vector<uint32_t>* list);
    bool SendHeroRebirt(std::span<const uint32_t> list);
    bool HeroOneKeyStarUpReq(const std::vector<std::shared_ptr<HeroOneKeyStarUpData>>& list);
    bool OneKeyFightPlanEnterReq(int32_t plan);
    bool SendHeroRollback(uint32_t heroNo);
    bool ReqHeroGongMingActive();
    bool ReqHeroZhenRongBooty(uint32_t zhenRongId);
    bool SeeHeroSkills();
    bool HeroSpUpdateSkillReq(uint32_t heroNo, const std::vector<std::vector<int32_t>>& costHeroList, uint32_t costHeroNum,
                              const std::vector<std::vector<HeroCostItem>>& costItemList);
    bool LinkHeroReq(uint32_t spHeroNo, uint32_t lineHeroNO);
    bool CancelHeroLinkReq(uint32_t spHeroNo, uint32_t lineHeroNO);

    // The list the one-key answer shows: its awards, then one hero per starred hero id (cut at the
    // record's capacity, with a log line).
    static std::shared_ptr<net::CSBootyAwardList> OneKeyShownAwards(const net::CSHeroOneKeyStarUpRes& res);

private:
    bool m_handlersIn = false;
};

}  // namespace KyvGame
