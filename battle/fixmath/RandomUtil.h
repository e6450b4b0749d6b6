#pragma once

// Weighted picks without replacement over the battle's generator. The running
// weight sums live in a scratch list that the battle owns and reuses.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSRandom.h"
#include "core/app/BLogger.h"

namespace BattleCore {

class RandomUtil {
public:
    // Draws randomNum items by weight. An item for which isPutBack answers true
    // stays available (an empty isPutBack puts nothing back). False, after a
    // warning, when the remaining weight is 0; items already picked stay picked.
    template <typename T>
    bool RandomItem(TSRandom& random, const std::vector<T>& randomList, int32_t randomNum,
                    const std::function<uint32_t(const T&)>& getWeight, const std::function<bool(const T&)>& isPutBack,
                    std::vector<T>& resultList, bool isClearResult);

private:
    std::vector<uint32_t> m_tempList;
};

template <typename T>
bool RandomUtil::RandomItem(TSRandom& random, const std::vector<T>& randomList, int32_t randomNum,
                            const std::function<uint32_t(const T&)>& getWeight,
                            const std::function<bool(const T&)>& isPutBack, std::vector<T>& resultList,
                            bool isClearResult) {
    m_tempList.clear();
    if (isClearResult) resultList.clear();
    uint32_t sum = 0;
    for (const T& item : randomList) {
        sum += getWeight(item);  // wraps as uint32
        m_tempList.push_back(sum);
    }
    for (int32_t round = 0; round < randomNum; ++round) {
        if (sum == 0) {
            WukGame::BLogger::Warning("RandomItem error. sumWeight is 0");
            return false;
        }
        const FP r = random.Next(FP::Zero, FP(sum));
        for (size_t i = 0; i < m_tempList.size(); ++i) {
            if (m_tempList[i] == 0) continue;
            if (!(r < FP(m_tempList[i]))) continue;
            const T& item = randomList[i];
            resultList.push_back(item);
            if (!(isPutBack && isPutBack(item))) {
                const uint32_t w = getWeight(item);
                for (size_t j = i + 1; j < m_tempList.size(); ++j) {
                    if (m_tempList[j] != 0) m_tempList[j] -= w;
                }
                m_tempList[i] = 0;
                sum -= w;
            }
            break;
        }
    }
    return true;
}

}  // namespace BattleCore
