#pragma once

#include "core/text/TextConfigMgr.h"

namespace KyvGame {

// The text table's reader over the "TextConfig" file. The application registers it before the text
// table is first used: TextConfigMgr::SetTableReader(ConfigTextTableReader()).
TextTableReader ConfigTextTableReader();

}  // namespace KyvGame
