/*
 * Returns the static state of RichTextCfgHelper and WukText to its start.
 */
#include "ui/framework/kit/KitGlobals.h"

#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

void ResetKitGlobals() {
    RichTextCfgHelper::Reset();
    WukText::ResetTables();
}

}  // namespace WukGame
