#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
struct Vector3;
}  // namespace Engine

namespace ResDef {
class MonsterCfg;
}  // namespace ResDef

namespace WukGame {
class UIEffectGo;
using UIEffectGoPtr = std::shared_ptr<UIEffectGo>;
}  // namespace WukGame

namespace KyvGame {

// The battle presentation's actor and a model's dummy-point index, and the UI effect, all of layers
// above the session: the actor helpers hand them on without looking inside.
class GameActor;
class GoDummyPoint;
using WukGame::UIEffectGoPtr;

// Which model folder an actor's models come from.
enum class ActorResKind : int32_t { Monster = 0, Hero = 1, Boss = 2 };

// What the actor helpers reach of the battle presentation and the UI effects, above the session.
// app/ fills them; an empty hook finds no actor and creates no effect.
struct ActorHelperHooks {
    // The role id (battle player id) owning the hero actor with that id; none without such an actor
    // or owner.
    static inline std::function<std::optional<uint64_t>(uint32_t actorId)> HeroActorOwnerRoleId;
    // The actor of a scene object (ActorManager::GetActor).
    static inline std::function<GameActor*(const Engine::SceneObject* go)> GetActor;
    // Hero for a hero entity, Boss for a boss, else Monster.
    static inline std::function<ActorResKind(const GameActor& actor)> ResKindOf;
    // The effect creation of CreateEffect and the fashion effects of CreateFashionKindEffectByEffID.
    static inline std::function<UIEffectGoPtr(Engine::Transform* dummyPointTf, const Engine::Vector3& localPosition,
                                              const std::string& effPath, float effScale, int32_t layer,
                                              int32_t sortingLayer)>
        CreateEffect;
    static inline std::function<std::optional<std::vector<UIEffectGoPtr>>(
        Engine::SceneObject* goParent, uint32_t effectID, int32_t layer, GoDummyPoint* goDummyPoint)>
        CreateFashionKindEffectByEffID;

    static void Reset();
};

// The player checks that screens call instead of reaching the player data; without a logged-in role
// they give fixed answers (progress queries answer 1, so the first chapter counts as reached).
class ActorHelper {
public:
    static inline float GroundHeight = 0.01f;
    static constexpr std::string_view HeroResPath = "Model/HeroModel";
    static constexpr std::string_view MonsterResPath = "Model/MonsterModel";
    static constexpr std::string_view BossResPath = "Model/BossModel";
    static constexpr std::string_view DisplayRootName = "DisplayRoot";
    static constexpr std::string_view ModelRootName = "ModelRoot";
    static constexpr std::string_view SkeletonModelName = "SkeletonModel";
    static inline bool IsHaveRole = false;
    static constexpr int32_t ActorOrderInterval = 10;

    // One cost of a multi-currency price.
    struct MoneyConsumed {
        int32_t ConsumedMoneyType = 0;
        uint32_t ConsumedNum = 0;
    };

    static bool CheckItemEnough(uint32_t costItemID, uint32_t needNum, bool showTip,
                                const std::function<void()>& onBuySuccessRes = {});
    static bool CheckItemEnoughByQuickBuy(uint32_t costItemID, uint32_t needNum, bool showTip);
    static bool CheckCurrencyEnough(int32_t currencyType, uint32_t need, bool showTip,
                                    const std::function<void()>& onBuySuccessRes = {});
    // Stops at the first short currency, so at most one tip or window opens.
    static bool CheckMultiCurrencyEnough(std::span<const MoneyConsumed> consumed, bool showTip,
                                         const std::function<void()>& onBuySuccessRes = {});
    static void ShowConfirmUICostDiamond(int32_t currencyType, uint32_t num, const std::function<void()>& confirmAction,
                                         const std::function<void()>& closeAction);
    static bool CheckCanChangeName(bool showTips);
    static int32_t GetItemCountByItemId(uint32_t itemId);
    static uint32_t GetPlayerLevel();
    static int32_t GetCurUnlockLevelID(int32_t difficult, int32_t type);
    // Note the order: chapter first, unlike the player data's.
    static int32_t GetMaxPassStage(int32_t chapterId, int32_t difficult);
    static int32_t GetMaxPassChapterID(int32_t difficult, int32_t chapterType);

    // The ShowNum of the star level's quality row, 0 without one.
    static uint32_t GetHeroStarViewCount(uint32_t Star);
    // The hero actor with that id exists and belongs to the logged-in role.
    static bool IsSelfHeroActor(uint32_t actorId);
    // Null for a null object or one that is no actor's.
    static GameActor* GetGameActor(const Engine::SceneObject* go);
    // The monster row exists and is a boss's.
    static bool IsBossMonsterActor(const ResDef::MonsterCfg* cfg);
    // HeroResPath for a hero, BossResPath for a boss, MonsterResPath otherwise (also for null).
    static std::string_view GetActorResPath(const GameActor* actor);
    // The effect `effPath` under the dummy point at the origin (or `localPosition`), scaled by
    // effScale, on `layer`, drawn with the UI sorting layer `SortingLayer`; null when it cannot be made.
    static UIEffectGoPtr CreateEffect(Engine::Transform* dummyPointTf, const std::string& effPath, float effScale,
                                      int32_t layer, int32_t SortingLayer);
    static UIEffectGoPtr CreateEffect(Engine::Transform* dummyPointTf, const Engine::Vector3& localPosition,
                                      const std::string& effPath, float effScale, int32_t layer, int32_t SortingLayer);
    // The fashion effect rows of effectID (in battle or on UI models) on the model under goParent, each
    // on its dummy point; none without rows. goDummyPoint may be null (a new index is made).
    static std::optional<std::vector<UIEffectGoPtr>> CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                    uint32_t effectID, int32_t layer,
                                                                                    GoDummyPoint* goDummyPoint);
};

}  // namespace KyvGame
