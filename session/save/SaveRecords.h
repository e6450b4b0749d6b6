/*
 * Declares the records that game code keeps in local storage. A caller gets the live record from
 * ClientSaveData, changes its fields and calls Save. Most records list their fields once in Visit,
 * which serves both loading and saving, so the two cannot drift apart; those with a form of their
 * own override Serialize and Deserialize instead. The names given to the visitor and kSaveName are
 * the stored format: changing one makes the old value unreachable. Field initialisers apply when
 * no usable text is stored, whereas a number absent from a readable object loads as 0.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/save/SaveVisitor.h"

namespace KyvGame {

// The local save records. Each names its storage class in kSaveName; the six with kPerRole have one
// record per role.

// The account typed into the account form; the password is sealed at rest.
class QuickAuthSaveData : public SaveRecord<QuickAuthSaveData> {
public:
    // This text becomes part of the storage key, so it must be unique among the records and stay
    // the same from one build to the next.
    static constexpr std::string_view kSaveName = "QuickAuthSaveData";
    static constexpr bool kPerRole = false;
    // No value means that the name is left out of the JSON, which differs from storing an empty
    // text.
    std::optional<std::string> m_uuid;
    // Held in the clear while in memory; Serialize seals it and Deserialize opens it, so code that
    // uses the field never handles the sealed form.
    std::optional<std::string> m_pwd;

    void Serialize(WukGame::DJsonData& node) override;
    void Deserialize(const WukGame::DJsonData& node) override;
};

// Not role-scoped, so its key exists before any role is logged in.
class LoginSaveData : public SaveRecord<LoginSaveData> {
public:
    static constexpr std::string_view kSaveName = "LoginSaveData";
    static constexpr bool kPerRole = false;
    uint32_t m_uin = 0;
    // The -1 holds only for a record without stored text. An object that lacks last_login_svr
    // loads 0 here, and a value outside 32 bits resets the whole record.
    int32_t m_lastLoginSvrId = -1;
    int32_t m_lastLoginTime = 0;
    int32_t m_switchLoginSvrId = -1;

    template <class V>
    void Visit(V& v) {
        v.UInt("uin", m_uin);
        v.Int("last_login_svr", m_lastLoginSvrId);
        v.Int("last_login_time", m_lastLoginTime);
        v.Int("switch_login_svr", m_switchLoginSvrId);
    }
};

// The player's settings as one array indexed by sType.
class SystemSaveData : public SaveRecord<SystemSaveData> {
public:
    static constexpr std::string_view kSaveName = "SystemSaveData";
    static constexpr bool kPerRole = false;
    // The values are positions in the stored text, so inserting or reordering entries would give
    // saved settings to the wrong names. New entries belong directly before Max, with a matching
    // entry in kDefaults.
    enum class sType : int32_t {
        manualLodLevel = 0,
        musicOn,
        soundOn,
        musicVal,
        soundVal,
        inviteVibrateOff,
        battleVibrateData,
        hideElementalDamage,
        teamInvite,
        battleHeroComposeLvOff,
        skipDrawCardAnim,
        closeBattleDamageTips,
        closeBattleView,
        Max,
    };
    // The scoped enumerator does not convert to a number by itself, so this constant gives the
    // array code the entry count, 13.
    static constexpr int32_t Max = static_cast<int32_t>(sType::Max);
    // Indexed by sType: musicVal and soundVal (3 and 4) start at 50, closeBattleDamageTips (11) at
    // 1. The length is written out and has to agree with Max.
    static constexpr std::array<int32_t, 13> kDefaults = {1, 1, 1, 50, 50, 0, 0, 0, 0, 0, 0, 1, 0};

    // A vector and not a fixed array, because a stored text with more than 13 entries is kept
    // whole and written back whole.
    std::vector<int32_t> settingParams{kDefaults.begin(), kDefaults.end()};

    // An index past the end reads as 0, not as the setting's default.
    int32_t Get(sType type) const;
    void Set(sType type, int32_t value);

    // An entry that is not a decimal number takes its index's default, so later entries keep their places.
    static std::vector<int32_t> LoadIntArray(std::string_view text);
    // Widens a short array to 13 entries with 0; a longer one stays as it is.
    void CheckParams();

    void Serialize(WukGame::DJsonData& node) override;
    void Deserialize(const WukGame::DJsonData& node) override;
};

// Reminders and choices of one role.
class ActorSaveData : public SaveRecord<ActorSaveData> {
public:
    static constexpr std::string_view kSaveName = "ActorSaveData";
    static constexpr bool kPerRole = true;
    // An initialiser other than 0, such as this -1, is seen only until an object is stored.
    // Loading "{}" gives 0, so code that relies on -1 must expect 0 as well.
    int32_t LastSelectChapterID = -1;
    int32_t HavePassGuide = 0;
    int32_t IsNeedShowFirstCharge = 1;
    int32_t IsNeedShowSecondCharge = 1;
    int32_t DivisionID = 1;
    int32_t DivisionScore = 0;
    int32_t IsNeedShowLoginReward = 1;
    int32_t m_lastDailyAutoShowTime = 0;
    int32_t LoginRewardSaveTime = 1;
    int32_t MatchInfoSaveTime = 1;
    int32_t LastGameSpeed = 1;
    int32_t LastGetTiLiTime = 0;
    int32_t ToDayThisGetTiLiVal = 0;
    int32_t IsSkipSuperWelfareWheelAnim = 0;
    int32_t LastSubscribeTime = 0;
    int32_t HaveFirstSubscribe = 0;
    int32_t IsAutoDecompose = 0;
    int32_t IsAutoPickUp = 0;
    int32_t LastOpenBuyPowerTime = 0;
    int32_t LastOpenBuyMoneyTime = 0;
    // Starts as an empty text, so a new record writes the name with "". After loading an object
    // without the name it has no value, and the next save leaves the name out.
    std::optional<std::string> MainLevelGiftRed = std::string();
    int32_t FaBaoDrawCard_SkipAnimation = 0;
    int32_t FaBaoDrawCard_NoRed = 0;
    int32_t EquipRed_UpLv_Time = 0;
    int32_t EquipRed_CuiLian_Time = 0;

    // The calls set the order of names in the stored text. A field missing from this list would
    // work in memory but be lost at a restart.
    template <class V>
    void Visit(V& v) {
        v.Int("LastSelectChapterID", LastSelectChapterID);
        v.Int("HavePassGuide", HavePassGuide);
        v.Int("IsNeedShowFirstCharge", IsNeedShowFirstCharge);
        v.Int("IsNeedShowSecondCharge", IsNeedShowSecondCharge);
        v.Int("DivisionID", DivisionID);
        v.Int("DivisionScore", DivisionScore);
        v.Int("IsNeedShowLoginReward", IsNeedShowLoginReward);
        v.Int("m_lastDailyAutoShowTime", m_lastDailyAutoShowTime);
        v.Int("LoginRewardSaveTime", LoginRewardSaveTime);
        v.Int("MatchInfoSaveTime", MatchInfoSaveTime);
        v.Int("LastGameSpeed", LastGameSpeed);
        v.Int("LastGetTiLiTime", LastGetTiLiTime);
        v.Int("ToDayThisGetTiLiVal", ToDayThisGetTiLiVal);
        v.Int("IsSkipSuperWelfareWheelAnim", IsSkipSuperWelfareWheelAnim);
        v.Int("LastSubscribeTime", LastSubscribeTime);
        v.Int("HaveFirstSubscribe", HaveFirstSubscribe);
        v.Int("IsAutoDecompose", IsAutoDecompose);
        v.Int("IsAutoPickUp", IsAutoPickUp);
        v.Int("LastOpenBuyPowerTime", LastOpenBuyPowerTime);
        v.Int("LastOpenBuyMoneyTime", LastOpenBuyMoneyTime);
        v.String("MainLevelGiftRed", MainLevelGiftRed);
        v.Int("FaBaoDrawCard_SkipAnimation", FaBaoDrawCard_SkipAnimation);
        v.Int("FaBaoDrawCard_NoRed", FaBaoDrawCard_NoRed);
        v.Int("EquipRed_UpLv_Time", EquipRed_UpLv_Time);
        v.Int("EquipRed_CuiLian_Time", EquipRed_CuiLian_Time);
    }
};

// The ids are stored as one comma-separated text, not as a JSON array, so a record without ids
// gives {"HeroRebirthTipsIds":""}.
class HeroSaveData : public SaveRecord<HeroSaveData> {
public:
    static constexpr std::string_view kSaveName = "HeroSaveData";
    static constexpr bool kPerRole = false;
    std::vector<uint32_t> HeroRebirthTipsIds;

    template <class V>
    void Visit(V& v) {
        v.List("HeroRebirthTipsIds", HeroRebirthTipsIds, ListWhenAbsent::KeepDefault);
    }
};

// Both the number and the enumerator's name reach storage, the number under ChooseType and the
// name inside the list's name, so neither can change without losing saved choices.
enum class CommonChooseType : int32_t { NoneType = 0, ChoosePet = 1 };

// Only the list of the current choose type is stored, under a name built from the type.
class CommonChooseSaveData : public SaveRecord<CommonChooseSaveData> {
public:
    static constexpr std::string_view kSaveName = "CommonChooseSaveData";
    static constexpr bool kPerRole = false;
    CommonChooseType ChooseType = CommonChooseType::NoneType;
    std::vector<int32_t> LastChooseIndexs;

    // "LastChooseIndexs" and the type's name, or its decimal value outside the enumeration.
    std::string ListName() const;

    template <class V>
    void Visit(V& v) {
        // The visitor works on an int32_t, so the type goes through a local copy: when saving, the
        // value comes back unchanged, and when loading, it is replaced by the stored one.
        int32_t type = static_cast<int32_t>(ChooseType);
        v.Int("ChooseType", type);
        ChooseType = static_cast<CommonChooseType>(type);
        // Must come after ChooseType is set. When loading, ListName needs the type just read;
        // called earlier it would build the name from the old type and miss the stored list.
        v.List(ListName(), LastChooseIndexs, ListWhenAbsent::KeepDefault);
    }
};

// The field is stored as DialogueList. Entries that are not unsigned 32-bit numbers are dropped on
// loading, while repeats and order are kept.
class DialogueSaveData : public SaveRecord<DialogueSaveData> {
public:
    static constexpr std::string_view kSaveName = "DialogueSaveData";
    static constexpr bool kPerRole = false;
    std::vector<uint32_t> PlayList;

    template <class V>
    void Visit(V& v) {
        v.List("DialogueList", PlayList, ListWhenAbsent::Empty);
    }
};

// One list for the whole device, shared by the roles that play on it, since the key holds no role
// id.
class MixedSaveData : public SaveRecord<MixedSaveData> {
public:
    static constexpr std::string_view kSaveName = "MixedSaveData";
    static constexpr bool kPerRole = false;
    std::vector<uint32_t> VipRedShowList;

    template <class V>
    void Visit(V& v) {
        v.List("VipRedShowList", VipRedShowList, ListWhenAbsent::Empty);
    }
};

// Starts without a value, so saving an untouched record stores nothing.
class FastTourSaveData : public SaveRecord<FastTourSaveData> {
public:
    static constexpr std::string_view kSaveName = "FastTourSaveData";
    static constexpr bool kPerRole = false;
    // Resetting this and saving keeps the text stored before; to replace it, a value must be set.
    std::optional<std::string> m_lastFastTourTimeStr;

    template <class V>
    void Visit(V& v) {
        v.String("Tour_LastFastTourTime", m_lastFastTourTimeStr);
    }
};

// The recharge page's and the gift page's records share the JSON name but not the key.
class ShopSaveData : public SaveRecord<ShopSaveData> {
public:
    static constexpr std::string_view kSaveName = "ShopSaveData";
    static constexpr bool kPerRole = false;
    // Uses the 64-bit visitor call, so a time such as 5000000000 is stored and loaded whole
    // instead of failing a 32-bit range check.
    int64_t MaxClickTime = 0;

    template <class V>
    void Visit(V& v) {
        v.Int64("ShopTargetGift_MaxClickTime", MaxClickTime);
    }
};

// Kept as a class of its own because the class name in the key is what separates its time from the
// one in ShopSaveData.
class ShopGiftSaveData : public SaveRecord<ShopGiftSaveData> {
public:
    static constexpr std::string_view kSaveName = "ShopGiftSaveData";
    static constexpr bool kPerRole = false;
    int64_t MaxClickTime = 0;

    template <class V>
    void Visit(V& v) {
        v.Int64("ShopTargetGift_MaxClickTime", MaxClickTime);
    }
};

class DrawCardSaveData : public SaveRecord<DrawCardSaveData> {
public:
    static constexpr std::string_view kSaveName = "DrawCardSaveData";
    static constexpr bool kPerRole = true;
    int32_t DrawCard_SkipAnimation = 0;
    int32_t DrawCard_NoRed = 0;
    // Each entry becomes a name in the record's object: {5, 2} is written as "5":2.
    std::map<int32_t, int32_t> DrawCard_SelectablePoolDic;

    template <class V>
    void Visit(V& v) {
        v.Int("DrawCard_SkipAnimation", DrawCard_SkipAnimation);
        v.Int("DrawCard_NoRed", DrawCard_NoRed);
        // Takes in each name that is a decimal number, so a fixed field of this record must not
        // have such a name, or it would turn up in the map as well.
        v.DecimalMap(DrawCard_SelectablePoolDic);
    }
};

// The stored names carry an ActivityPageTips_ prefix that the fields lack, so a search for the
// field name alone does not find the stored form.
class ActivityPageTipsSaveData : public SaveRecord<ActivityPageTipsSaveData> {
public:
    static constexpr std::string_view kSaveName = "ActivityPageTipsSaveData";
    static constexpr bool kPerRole = true;
    int32_t LastShowWorldBossTipsTime = 0;
    int32_t LastShowBuQiLianXuChargeTipsTime = 0;
    int32_t LastShowOfferRewardCanSendTipsTime = 0;

    template <class V>
    void Visit(V& v) {
        v.Int("ActivityPageTips_LastShowWorldBossTipsTime", LastShowWorldBossTipsTime);
        v.Int("ActivityPageTips_LastShowBuQiLianXuChargeTipsTime", LastShowBuQiLianXuChargeTipsTime);
        v.Int("ActivityPageTips_LastShowOfferRewardCanSendTipsTime", LastShowOfferRewardCanSendTipsTime);
    }
};

// Shared by the roles on a device, unlike the head icon list below, which is kept per role.
class NewItemRedSaveData : public SaveRecord<NewItemRedSaveData> {
public:
    static constexpr std::string_view kSaveName = "NewItemRedSaveData";
    static constexpr bool kPerRole = false;
    std::vector<uint32_t> ItemList;

    template <class V>
    void Visit(V& v) {
        v.List("ItemList", ItemList, ListWhenAbsent::KeepDefault);
    }
};

class NewCanActiveHeadIconSaveData : public SaveRecord<NewCanActiveHeadIconSaveData> {
public:
    static constexpr std::string_view kSaveName = "NewCanActiveHeadIconSaveData";
    static constexpr bool kPerRole = true;
    // The entries are signed, so a stored negative number is kept here where an unsigned list such
    // as ItemList would drop it.
    std::vector<int32_t> HeadIconIDList;

    template <class V>
    void Visit(V& v) {
        v.List("HeadIconIDList", HeadIconIDList, ListWhenAbsent::KeepDefault);
    }
};

// Not role-scoped, so these flags can be read before a role is known and hold for the whole
// device. They start at 0, which is also what an absent name loads as, so a flag added here reads
// the same from older texts.
class CommFlagSaveData : public SaveRecord<CommFlagSaveData> {
public:
    static constexpr std::string_view kSaveName = "CommFlagSaveData";
    static constexpr bool kPerRole = false;
    int32_t Login_IsFirstOpenUserPrivacy = 0;
    int32_t Login_SetAgreeUserPrivacy = 0;
    int32_t Login_IsConsentAgreement = 0;
    int32_t DLogger_IsCloseLog2 = 0;
    int32_t HideBattleGm = 0;

    template <class V>
    void Visit(V& v) {
        v.Int("Login_IsFirstOpenUserPrivacy", Login_IsFirstOpenUserPrivacy);
        v.Int("Login_SetAgreeUserPrivacy", Login_SetAgreeUserPrivacy);
        v.Int("Login_IsConsentAgreement", Login_IsConsentAgreement);
        v.Int("DLogger_IsCloseLog2", DLogger_IsCloseLog2);
        v.Int("HideBattleGm", HideBattleGm);
    }
};

// The plain name LastSaveTime needs no prefix, because each record has an object and a key of its
// own.
class MoneyTreeSaveData : public SaveRecord<MoneyTreeSaveData> {
public:
    static constexpr std::string_view kSaveName = "MoneyTreeSaveData";
    static constexpr bool kPerRole = false;
    int32_t LastSaveTime = 0;
    int32_t LastDangWei = 0;

    template <class V>
    void Visit(V& v) {
        v.Int("LastSaveTime", LastSaveTime);
        v.Int("LastDangWei", LastDangWei);
    }
};

// One set of stages per role. The initial values are all 0, so a role without stored text and one
// with an empty object load alike.
class TongXingZhengSaveData : public SaveRecord<TongXingZhengSaveData> {
public:
    static constexpr std::string_view kSaveName = "TongXingZhengSaveData";
    static constexpr bool kPerRole = true;
    int32_t TiliStage = 0;
    int32_t GuanZhiStage = 0;
    int32_t ZhuXianStage = 0;
    int32_t PlayerLvStage = 0;
    int32_t WorldBossLevel = 0;
    int32_t ClimbTowerLevel = 0;

    template <class V>
    void Visit(V& v) {
        v.Int("TiliStage", TiliStage);
        v.Int("GuanZhiStage", GuanZhiStage);
        v.Int("ZhuXianStage", ZhuXianStage);
        v.Int("PlayerLvStage", PlayerLvStage);
        v.Int("WorldBossLevel", WorldBossLevel);
        v.Int("ClimbTowerLevel", ClimbTowerLevel);
    }
};

// The stored name repeats the class name before LastReportTime and has to be written that way by
// anything that prepares this text.
class ChatSaveData : public SaveRecord<ChatSaveData> {
public:
    static constexpr std::string_view kSaveName = "ChatSaveData";
    static constexpr bool kPerRole = false;
    int32_t LastReportTime = 0;

    template <class V>
    void Visit(V& v) {
        v.Int("ChatSaveData_LastReportTime", LastReportTime);
    }
};

// Stored as a JSON array: the count, then (guide id, count) pairs.
class GuideSysSaveData : public SaveRecord<GuideSysSaveData> {
public:
    static constexpr std::string_view kSaveName = "GuideSysSaveData";
    static constexpr bool kPerRole = true;
    // Sorted by id, so equal contents give equal stored text. The counts are 16 bits wide, and a
    // larger stored count is rejected on loading instead of being cut down.
    std::map<uint32_t, uint16_t> m_guideTriggerCntDic;

    // Saves on each call, so the caller needs no Save of its own. Counting stops at 65535.
    void AddAndSaveGuideTriggerCnt(uint32_t guideID);
    // Gives 0 for an unknown guide without adding an entry, so asking does not change what is
    // stored.
    uint16_t GetSomeGuideTriggerCnt(uint32_t guideID) const;

    void Serialize(WukGame::DJsonData& node) override;
    void Deserialize(const WukGame::DJsonData& node) override;
};

}  // namespace KyvGame
