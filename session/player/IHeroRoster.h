#pragma once

namespace KyvGame {

// A player's hero roster as the hero feature keeps it; a profile only owns one and hands records to
// the feature, which fills it.
class IHeroRoster {
public:
    virtual ~IHeroRoster() = default;
};

}  // namespace KyvGame
