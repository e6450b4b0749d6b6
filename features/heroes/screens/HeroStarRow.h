#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "ui/framework/UIWindowBase.h"

namespace ResDef {
class StarQualityConfig;
}

namespace KyvGame {

// A hero's star row: the star-quality row of a star count drawn as that many star icons (its ShowNum);
// hidden for a count without a row. Stands in for the common star row until that widget lands.
class HeroStarRow : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    void UpdateInfo(uint32_t showStar);
    uint32_t ShownStar() const { return m_shownStar; }
    // The icons shown now.
    size_t StarCount() const;
    const ResDef::StarQualityConfig* StarCfg() const { return m_starCfg; }

    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Image> m_imgStar;

private:
    std::vector<Engine::Ref<Engine::Image>> m_stars;
    const ResDef::StarQualityConfig* m_starCfg = nullptr;
    uint32_t m_shownStar = 0;
};

}  // namespace KyvGame
