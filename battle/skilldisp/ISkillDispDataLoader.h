#pragma once

#include <memory>
#include <string>

namespace BattleCore {

struct SkillDispData;

// Where skill display trees come from: the battle host (its engine assets), or documents that tests
// hold in files or memory.
class ISkillDispDataLoader {
public:
    virtual ~ISkillDispDataLoader() = default;

    // The tree of the display asset at the resource path ("SkillDisp/1203"), or none when the asset is
    // missing or cannot be read; the loader reports why itself.
    virtual std::shared_ptr<const SkillDispData> LoadSkillDispData(const std::string& path) = 0;
};

}  // namespace BattleCore
