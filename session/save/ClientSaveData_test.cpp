/*
 * Pins how save records get their keys, load from stored text and are written back through
 * ClientSaveData. Most tests put a text into Engine::Prefs under a record's key, call Reload and
 * look at the fields, or change fields, call Save and compare the stored text. The exact
 * comparisons fix the JSON names and their order, so renaming a name or reordering a Visit fails
 * here. A role-scoped record has no key until Login has run, and a reference taken before a Reload
 * is not used after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/testing/PlantedFiles.h"
#include "engine/testing/WorkCost.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "session/SessionTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::SessionTest {
namespace {

// The hash is the first part of each storage key, so a change in its results would leave the
// records already stored under keys that are no longer looked up. That is why exact values are
// pinned here, not just equality between calls.
TEST(SaveKeyHash, WorkedValues) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    // UTF-16 units, not bytes: one unit for U+4E2D, two for U+1F600.
    const Case cases[] = {{"", 371857150},
                          {"abc", 1099313834},
                          {"\xe4\xb8\xad", 372047233},
                          {"\xf0\x9f\x98\x80", 1126268081},
                          {"/data/user/0/app/files", 37883992}};
    for (const Case& c : cases) EXPECT_EQ(SaveKeyHash(c.text), c.hash) << c.text;
    // The walk ends at a unit of value 0.
    EXPECT_EQ(SaveKeyHash(std::string("abc\0def", 7)), 1099313834);
}

// Adds storage helpers to the session fixture. Stored reads Prefs directly, past ClientSaveData,
// so a test sees what was really written and not the live record.
class ClientSaveDataTest : public SessionFixture {
protected:
    static std::string Stored(const std::string& key) { return Engine::Prefs::GetString(key); }
    // Builds the expected start of a key independently of GetDataKey: the hash of the data path in
    // decimal, then the device identifier, with no separator between them.
    static std::string Prefix() {
        return std::to_string(SaveKeyHash(Engine::Application::dataPath())) +
               Engine::SystemInfo::deviceUniqueIdentifier();
    }
    // A fresh record of T read from the current storage.
    template <class T>
    T& Reload() {
        // Without Clear, GetSaveData would hand back the live record and the text just put into
        // storage would not be read. References from before belong to the cleared set, so tests
        // copy ConfigName into a string first.
        ClientSaveData::Instance().Clear();
        return ClientSaveData::Instance().GetSaveData<T>();
    }
};

// The class name follows the prefix directly, and a role-scoped record adds the role id at the
// end.
TEST_F(ClientSaveDataTest, KeysRunTheHashDeviceClassAndRoleTogether) {
    EXPECT_EQ(ClientSaveData::Instance().GetDataKey<SystemSaveData>(), Prefix() + "SystemSaveData");
    // A role-scoped record without a role: no key.
    EXPECT_EQ(ClientSaveData::Instance().GetDataKey<ActorSaveData>(), std::nullopt);
    // This is the largest unsigned 64-bit value, so the role id must be printed unsigned and at
    // full width; a signed conversion would end the key in -1.
    Login(18446744073709551615ull);
    EXPECT_EQ(ClientSaveData::Instance().GetDataKey<ActorSaveData>(), Prefix() + "ActorSaveData18446744073709551615");
}

// The value 7 is never saved, so the second lookup can only see it by returning the same object
// instead of reading storage again.
TEST_F(ClientSaveDataTest, OneLiveRecordPerKey) {
    SystemSaveData& first = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    first.Set(SystemSaveData::sType::musicVal, 7);
    EXPECT_EQ(&ClientSaveData::Instance().GetSaveData<SystemSaveData>(), &first);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(SystemSaveData::sType::musicVal), 7);
    EXPECT_EQ(ClientSaveData::Instance().Count(), 1u);
}

// The role id is part of the key, so logging in as role 2 leads to a second record that starts at
// its defaults. The first reference stays usable because nothing clears the live records in
// between.
TEST_F(ClientSaveDataTest, RoleRecordsAreSeparatePerRole) {
    Login(1);
    ActorSaveData& a = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    a.LastGameSpeed = 3;
    a.Save();
    const std::string keyA = a.ConfigName();
    Login(2);
    ActorSaveData& b = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.LastGameSpeed, 1);
    b.LastGameSpeed = 2;
    b.Save();
    // Saving role 2's speed of 2 must leave both the stored text and the live record of role 1 at
    // 3.
    EXPECT_NE(Stored(keyA).find("\"LastGameSpeed\":3"), std::string::npos);
    EXPECT_EQ(a.LastGameSpeed, 3);
}

// The record handed out without a role can be used but is not registered, so Count stays 0. The
// next lookup gives another one with the default speed 1, not the 9 set before.
TEST_F(ClientSaveDataTest, RoleRecordWithoutRoleIsDetachedAndNeverStored) {
    ActorSaveData& record = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    record.LastGameSpeed = 9;
    record.Save();
    EXPECT_EQ(ClientSaveData::Instance().Count(), 0u);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastGameSpeed, 1);
    // Two lookups and one save happen without a role, and at least two of them must log.
    EXPECT_GE(Errors("belongs to a role"), 2);
}

// What a stored text turns into, and what a record's defaults look like stored.
TEST_F(ClientSaveDataTest, StoredTextsLoadAsTheRecordsSay) {
    // The key can be dereferenced without Login because SystemSaveData is not role-scoped.
    const std::string key = *ClientSaveData::Instance().GetDataKey<SystemSaveData>();
    struct Case {
        const char* stored;
        const char* settings;
    };
    const Case cases[] = {
        {"", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
        {"not json", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
        {"42", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
        {"{}", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
        {R"({"settingParams":""})", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
        // Widened with zeros: closeBattleDamageTips becomes 0, not its default 1.
        {R"({"settingParams":"1,0,1"})", "1,0,1,0,0,0,0,0,0,0,0,0,0"},
        // A longer array is kept whole.
        {R"({"settingParams":"1,1,1,50,50,0,0,0,0,0,0,1,0,5,6"})", "1,1,1,50,50,0,0,0,0,0,0,1,0,5,6"},
        // A bad entry takes its index's default; later entries keep their places.
        {R"({"settingParams":"0,x,0,9"})", "0,1,0,9,0,0,0,0,0,0,0,0,0"},
        // The wrong kind of value: logged, defaults.
        {R"({"settingParams":5})", "1,1,1,50,50,0,0,0,0,0,0,1,0"},
    };
    // Each text is loaded into a fresh record and serialised again, so the comparison covers the
    // whole settings array at once, its length included.
    for (const Case& c : cases) {
        Engine::Prefs::SetString(key, c.stored);
        SystemSaveData& record = Reload<SystemSaveData>();
        WukGame::DJsonData node;
        record.Serialize(node);
        EXPECT_EQ(node.GetStringDataByKey("settingParams"), std::string(c.settings)) << c.stored;
    }
    // Of the nine texts just one logs this message, the one whose settingParams is a number. Empty
    // text, broken JSON and a bare 42 fall back to the defaults without it.
    EXPECT_EQ(Errors("unreadable"), 1);
}

// A readable object that lacks a name is not the same as having no stored text: the absent numbers
// become 0 and replace the initialisers, here 1, -1 and 1. The string goes from its default of
// empty text to no value.
TEST_F(ClientSaveDataTest, EmptyObjectZeroesEveryActorNumber) {
    Login(5);
    Engine::Prefs::SetString(*ClientSaveData::Instance().GetDataKey<ActorSaveData>(), "{}");
    ActorSaveData& record = Reload<ActorSaveData>();
    EXPECT_EQ(record.IsNeedShowFirstCharge, 0);
    EXPECT_EQ(record.LastSelectChapterID, 0);
    EXPECT_EQ(record.LoginRewardSaveTime, 0);
    EXPECT_EQ(record.MainLevelGiftRed, std::nullopt);
    // Written back, the absent string stays absent.
    record.Save();
    EXPECT_EQ(Stored(record.ConfigName()).find("MainLevelGiftRed"), std::string::npos);
}

// Saves untouched records and compares the text whole. Login is needed for GuideSysSaveData, the
// one role-scoped record in the table.
TEST_F(ClientSaveDataTest, DefaultRecordsInJson) {
    Login(5);
    struct Case {
        // A function hides the record's type, so records of different classes fit in one table. It
        // runs in the loop at the end, not while the table is built.
        std::function<std::string()> save;
        const char* json;
    };
    auto text = [](auto& record) {
        record.Save();
        return Engine::Prefs::GetString(record.ConfigName());
    };
    const Case cases[] = {
        {[&] { return text(ClientSaveData::Instance().GetSaveData<LoginSaveData>()); },
         R"({"uin":0,"last_login_svr":-1,"last_login_time":0,"switch_login_svr":-1})"},
        {[&] { return text(ClientSaveData::Instance().GetSaveData<SystemSaveData>()); },
         R"({"settingParams":"1,1,1,50,50,0,0,0,0,0,0,1,0"})"},
        {[&] { return text(ClientSaveData::Instance().GetSaveData<HeroSaveData>()); }, R"({"HeroRebirthTipsIds":""})"},
        {[&] { return text(ClientSaveData::Instance().GetSaveData<ChatSaveData>()); },
         R"({"ChatSaveData_LastReportTime":0})"},
        {[&] { return text(ClientSaveData::Instance().GetSaveData<GuideSysSaveData>()); }, "[0]"},
        {[&] { return text(ClientSaveData::Instance().GetSaveData<FastTourSaveData>()); }, ""},
    };
    // The last case expects an empty text because FastTourSaveData starts without a value, so its
    // save stores nothing.
    for (const Case& c : cases) EXPECT_EQ(c.save(), c.json);
}

// Three calls for guide 4101 give one pair, so the array reads: 1 pair, id 4101, count 3. Each
// call saves by itself, which is why no Save appears here.
TEST_F(ClientSaveDataTest, GuideCountsSurviveARestart) {
    Login(5);
    GuideSysSaveData& guide = ClientSaveData::Instance().GetSaveData<GuideSysSaveData>();
    for (int i = 0; i < 3; ++i) guide.AddAndSaveGuideTriggerCnt(4101);
    const std::string key = guide.ConfigName();
    EXPECT_EQ(Stored(key), "[1,4101,3]");
    EXPECT_EQ(Reload<GuideSysSaveData>().GetSomeGuideTriggerCnt(4101), 3);
    // Id 1 must not be found, although the array begins with 1: that first element is the number
    // of pairs, not an id.
    EXPECT_EQ(Reload<GuideSysSaveData>().GetSomeGuideTriggerCnt(1), 0);
    // A count larger than the pairs stored reads only the pairs there are.
    Engine::Prefs::SetString(key, "[5,1,2]");
    // The text claims five pairs but has three elements, and (3 - 1) / 2 = 1, so one pair is read.
    EXPECT_EQ(Reload<GuideSysSaveData>().m_guideTriggerCntDic.size(), 1u);
}

// The list's JSON name depends on ChooseType. With ChoosePet, the number 1 is stored beside a list
// named for that type.
TEST_F(ClientSaveDataTest, ChooseListIsNamedByItsType) {
    CommonChooseSaveData& choose = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
    choose.ChooseType = CommonChooseType::ChoosePet;
    choose.LastChooseIndexs = {3, 1};
    choose.Save();
    const std::string key = choose.ConfigName();
    EXPECT_EQ(Stored(key), R"({"ChooseType":1,"LastChooseIndexsChoosePet":"3,1"})");
    EXPECT_EQ(Reload<CommonChooseSaveData>().LastChooseIndexs, (std::vector<int32_t>{3, 1}));
    CommonChooseSaveData& again = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
    again.ChooseType = CommonChooseType::NoneType;
    again.Save();
    // A save replaces the text as a whole, so after switching to NoneType the list under the
    // ChoosePet name is gone, not kept beside the new one.
    EXPECT_EQ(Stored(key).find("ChoosePet"), std::string::npos);
    // The enumeration has a fixed underlying type, so holding 7 is well defined, and the name
    // falls back to the decimal value.
    again.ChooseType = static_cast<CommonChooseType>(7);
    EXPECT_EQ(again.ListName(), "LastChooseIndexs7");
}

// Each pool is a JSON name of its own next to the fixed names, not a nested object.
TEST_F(ClientSaveDataTest, DrawCardPoolsAreDecimalNames) {
    Login(5);
    DrawCardSaveData& draw = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    draw.DrawCard_SelectablePoolDic = {{5, 2}, {7, 1}};
    draw.Save();
    EXPECT_EQ(Stored(draw.ConfigName()), R"({"DrawCard_SkipAnimation":0,"DrawCard_NoRed":0,"5":2,"7":1})");
    // On reading, "x" and "12a" are skipped since the whole name must be a number, while "-3" is a
    // valid key. DrawCard_NoRed fills its own field and stays out of the map for the same reason.
    Engine::Prefs::SetString(draw.ConfigName(), R"({"DrawCard_NoRed":1,"5":2,"x":3,"12a":4,"-3":9})");
    DrawCardSaveData& read = Reload<DrawCardSaveData>();
    EXPECT_EQ(read.DrawCard_NoRed, 1);
    EXPECT_EQ(read.DrawCard_SelectablePoolDic, (std::map<int32_t, int32_t>{{-3, 9}, {5, 2}}));
}

// Each text holds one value just outside, or well beyond, its field's range. Such a value is
// neither clamped nor wrapped; the record falls back to its defaults as a whole.
TEST_F(ClientSaveDataTest, NumbersBeyondTheirFieldMakeTheRecordUnreadable) {
    const std::string key = *ClientSaveData::Instance().GetDataKey<LoginSaveData>();
    const char* stored[] = {
        R"({"uin":10000000000,"last_login_svr":7})",
        R"({"uin":-1,"last_login_svr":7})",
        R"({"uin":1,"last_login_svr":2147483648})",
        R"({"uin":1,"last_login_time":-2147483649})",
    };
    for (const char* text : stored) {
        Engine::Prefs::SetString(key, text);
        LoginSaveData& record = Reload<LoginSaveData>();
        // In the last two texts uin is a valid 1 that comes before the bad number, yet it must
        // read as 0, so fields already filled are discarded too. In the first two the valid server
        // id 7 is lost likewise.
        EXPECT_EQ(record.m_uin, 0u) << text;
        EXPECT_EQ(record.m_lastLoginSvrId, -1) << text;
    }
    EXPECT_EQ(Errors("out of range"), 4);
    // The limits themselves are in range: the largest unsigned and the smallest signed 32-bit
    // values load unchanged.
    Engine::Prefs::SetString(key, R"({"uin":4294967295,"last_login_svr":-2147483648})");
    EXPECT_EQ(Reload<LoginSaveData>().m_uin, 4294967295u);
    EXPECT_EQ(Reload<LoginSaveData>().m_lastLoginSvrId, INT32_MIN);

    Login(5);
    const std::string guide = *ClientSaveData::Instance().GetDataKey<GuideSysSaveData>();
    // 4294967297 is 2^32 + 1, which a plain narrowing would turn into guide id 1. Below, 65536 is
    // one more than a 16-bit count holds and would turn into 0.
    Engine::Prefs::SetString(guide, "[1,4294967297,3]");
    EXPECT_TRUE(Reload<GuideSysSaveData>().m_guideTriggerCntDic.empty());
    Engine::Prefs::SetString(guide, "[1,4101,65536]");
    EXPECT_TRUE(Reload<GuideSysSaveData>().m_guideTriggerCntDic.empty());
}

// DecimalMap looks each value up by name while walking the object, so a lookup that scanned the
// table would make the load quadratic. The test bounds the growth in work, not a time, so it does
// not depend on the machine's speed.
TEST_F(ClientSaveDataTest, ALargeStoredTableReadsInProportionToItsSize) {
    Login(5);
    const std::string key = *ClientSaveData::Instance().GetDataKey<DrawCardSaveData>();
    // For n = 2 this gives {"DrawCard_NoRed":1,"0":0,"1":1}. The n decimal names are distinct, so
    // the map must end up with exactly n entries.
    auto table = [](int n) {
        std::string text = R"({"DrawCard_NoRed":1)";
        for (int i = 0; i < n; ++i) text += ",\"" + std::to_string(i) + "\":" + std::to_string(i % 7);
        return text + "}";
    };
    const double growth = Engine::Testing::WorkGrowth(
        [&](int n) {
            Engine::Prefs::SetString(key, table(n));
            // The size check proves that the whole table was loaded, so a load that gave up early
            // cannot pass as fast. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_EQ(Reload<DrawCardSaveData>().DrawCard_SelectablePoolDic.size(), static_cast<size_t>(n));
        },
        2000);
    EXPECT_LT(growth, Engine::Testing::kLinearGrowth);
}

// The empty piece, "x" and "-1" are dropped, the last because the list is unsigned. The repeated 3
// stays, so the list is a sequence and not a set.
TEST_F(ClientSaveDataTest, IdListsSkipBadEntriesAndKeepOrder) {
    const std::string key = *ClientSaveData::Instance().GetDataKey<DialogueSaveData>();
    Engine::Prefs::SetString(key, R"({"DialogueList":"3,,x,4294967295,-1,3"})");
    EXPECT_EQ(Reload<DialogueSaveData>().PlayList, (std::vector<uint32_t>{3, 4294967295u, 3}));
}

// The class name in the key keeps the two apart, so neither save overwrites the other. 5000000000
// does not fit in 32 bits and shows that the field is stored at its full 64-bit width.
TEST_F(ClientSaveDataTest, ShopRecordsShareTheNameNotTheKey) {
    ShopSaveData& shop = ClientSaveData::Instance().GetSaveData<ShopSaveData>();
    ShopGiftSaveData& gift = ClientSaveData::Instance().GetSaveData<ShopGiftSaveData>();
    shop.MaxClickTime = 5000000000;
    gift.MaxClickTime = 7;
    shop.Save();
    gift.Save();
    EXPECT_EQ(Stored(shop.ConfigName()), R"({"ShopTargetGift_MaxClickTime":5000000000})");
    EXPECT_EQ(Stored(gift.ConfigName()), R"({"ShopTargetGift_MaxClickTime":7})");
}

// The record holds the password in the clear in memory, and only its stored form is sealed. The
// reload shows that a sealed text opens to the same password.
TEST_F(ClientSaveDataTest, PasswordIsSealedAtRest) {
    QuickAuthSaveData& auth = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
    auth.m_uuid = "player";
    auth.m_pwd = "secret-pass";
    auth.Save();
    const std::string key = auth.ConfigName();
    const std::string stored = Stored(key);
    EXPECT_EQ(stored.find("secret-pass"), std::string::npos);
    EXPECT_NE(stored.find("gcm1:"), std::string::npos);
    EXPECT_EQ(Reload<QuickAuthSaveData>().m_pwd, std::string("secret-pass"));
    // An older text in the clear is used as it is, and sealed at the next save.
    Engine::Prefs::SetString(key, R"({"uuid":"player","pwd":"plain-old"})");
    QuickAuthSaveData& old = Reload<QuickAuthSaveData>();
    EXPECT_EQ(old.m_pwd, std::string("plain-old"));
    old.Save();
    // Loading alone does not rewrite the older text; the explicit save replaces it with the sealed
    // form, and the last reload proves that form readable.
    EXPECT_EQ(Stored(key).find("plain-old"), std::string::npos);
    EXPECT_EQ(Reload<QuickAuthSaveData>().m_pwd, std::string("plain-old"));
}

// The saved login's password is sealed with a key made at the first save: it is written whatever
// stands at the temporary name of an older client, and both the key and the login read back.
TEST_F(ClientSaveDataTest, TheSealKeyIsWrittenWhateverStandsAtItsOldTemporaryName) {
    namespace fs = std::filesystem;
    using Engine::Testing::Planted;
    const fs::path persistent = Engine::Application::persistentDataPath();
    const fs::path temp = persistent / "save_seal.key.tmp";
    const fs::path victim = persistent / "victim.txt";
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        // Removing the key forces each round to make a new one, so each planted kind is met by the
        // code that writes the key.
        fs::remove(persistent / "save_seal.key");
        Engine::Testing::PutText(victim, "victim");
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        // The whole load and save runs inside the check: it must finish without waiting on
        // whatever stands at the temporary name.
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] {
            QuickAuthSaveData& auth = Reload<QuickAuthSaveData>();
            auth.m_uuid = "player";
            // The kind's own name serves as the password, so a value left over from an earlier
            // round cannot satisfy the comparison below.
            auth.m_pwd = what;
            auth.Save();
        })) << what;
        EXPECT_NE(Stored(Reload<QuickAuthSaveData>().ConfigName()).find("gcm1:"), std::string::npos) << what;
        EXPECT_EQ(Reload<QuickAuthSaveData>().m_pwd, what);
        std::error_code ec;
        // The error_code overload does not throw, so a missing key file shows as a failed
        // comparison and the loop goes on to the remaining kinds.
        EXPECT_EQ(fs::file_size(persistent / "save_seal.key", ec), 32u) << what;
        // The unchanged text shows that the key was not written through the planted entry into
        // this file.
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        // Both leftovers are removed so that the next kind can be planted at the same name.
        fs::remove_all(temp);
        fs::remove(victim);
    }
}

// With a host registered, records are read from and written to the host's storage, and Prefs is
// neither consulted nor changed.
TEST_F(ClientSaveDataTest, MiniGameBuildUsesTheHostsStorageOnly) {
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    owned->KeepStorageIn("minigame-storage.json");
    // Ownership moves to MiniGameLib in the next step, so a plain pointer is kept for looking into
    // the host. It is not used after Unregist.
    WebGLMiniGame::StandinMiniGameHost* host = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    const std::string key = *ClientSaveData::Instance().GetDataKey<ChatSaveData>();
    // The two stores get different values under one key, 5 in Prefs and 9 in the host, so the
    // value read tells which one was used.
    Engine::Prefs::SetString(key, R"({"ChatSaveData_LastReportTime":5})");
    host->SetStorageSync(key, R"({"ChatSaveData_LastReportTime":9})");
    ChatSaveData& chat = ClientSaveData::Instance().GetSaveData<ChatSaveData>();
    EXPECT_EQ(chat.LastReportTime, 9);
    chat.LastReportTime = 10;
    chat.Save();
    EXPECT_EQ(host->texts[key], R"({"ChatSaveData_LastReportTime":10})");
    WebGLMiniGame::MiniGameLib::Unregist();
    EXPECT_EQ(Stored(key), R"({"ChatSaveData_LastReportTime":5})");
    // The host kept its storage in its file: the next start of the game finds the record there.
    WebGLMiniGame::StandinMiniGameHost later;
    later.KeepStorageIn("minigame-storage.json");
    EXPECT_EQ(later.GetStorageSync(key), R"({"ChatSaveData_LastReportTime":10})");
}

// With the optional reset there is nothing to write, and such a save keeps the earlier text.
// Resetting the field therefore does not erase the stored time.
TEST_F(ClientSaveDataTest, EmptySerialisationLeavesTheOldText) {
    FastTourSaveData& tour = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
    tour.m_lastFastTourTimeStr = "1_100";
    tour.Save();
    tour.m_lastFastTourTimeStr.reset();
    tour.Save();
    EXPECT_EQ(Stored(tour.ConfigName()), R"({"Tour_LastFastTourTime":"1_100"})");
}

}  // namespace
}  // namespace KyvGame::SessionTest
