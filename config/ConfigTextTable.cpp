/*
 * Reads the whole text table before passing on any row, so an unreadable file returns false
 * without one call to `add`, while a table of no rows returns true.
 */
#include "config/ConfigTextTable.h"

#include <optional>
#include <utility>

#include "config/ResBinUtil.h"
#include "config/schema/SoundText.h"

namespace KyvGame {

TextTableReader ConfigTextTableReader() {
    return [](const std::function<void(TextConfigRow&&)>& add) {
        std::optional<ResRowList<ResDef::TextConfig>> rows = ResBinUtil::ReadResBin<ResDef::TextConfig>();
        if (!rows) return false;
        for (const auto& row : *rows) add(TextConfigRow{row->ID, row->ArgNum, row->Content});
        return true;
    };
}

}  // namespace KyvGame
