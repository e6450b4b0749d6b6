#pragma once

// The created-window lookup of the feature fixtures, as a base they share. Test code only.

#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {

class WindowLookup {
protected:
    // The created window of a type, or null while it is missing or still loading.
    template <class W>
    static W* Window() {
        return CreatedWindow<W>();
    }
};

}  // namespace KyvGame::UiTest
