// The list of the stand-in game server's feature areas. A feature adds its handlers in one source
// file of its own, <Feature>Handlers.cpp, defining
//   void Register<Feature>Handlers(HandlerRegistry& registry);
// and one line X(<Feature>) below.
#include "testing/gameserver/ServerHandlers.h"

#define STANDIN_FEATURE_AREAS(X) \
    X(Login)         \
    X(Battle)        \
    X(MainScreen)    \
    X(Hero)          \
    X(CommonWidgets) \
    X(Shop)          \
    X(Advert)        \
    X(Item)          \
    X(Guide)         \
    X(Welfare)       \
    X(WelfareGift)   \
    X(WelfareSignIn) \
    X(Missions)      \
    X(Stages)        \
    X(StageSweep)    \
    X(Summon)        \
    X(Badge)         \
    X(Treasure)      \
    X(SummonEvent)   \
    X(Equipment)     \
    X(Chat)          \
    X(Pass)          \
    X(Festival)      \
    X(Social)        \
    X(Profile)       \
    X(Settings)      \
    X(Gm)            \
    X(HeroBook)      \
    X(Emoji)         \
    X(Progression)   \
    X(WorldBoss)     \
    X(Tour)          \
    X(OpenRank)

namespace StandIn {

#define STANDIN_DECLARE_FEATURE(name) void Register##name##Handlers(HandlerRegistry& registry);
STANDIN_FEATURE_AREAS(STANDIN_DECLARE_FEATURE)
#undef STANDIN_DECLARE_FEATURE

void RegisterAllHandlers(HandlerRegistry& registry) {
#define STANDIN_REGISTER_FEATURE(name) Register##name##Handlers(registry);
    STANDIN_FEATURE_AREAS(STANDIN_REGISTER_FEATURE)
#undef STANDIN_REGISTER_FEATURE
}

}  // namespace StandIn

#undef STANDIN_FEATURE_AREAS
