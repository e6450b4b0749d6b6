/*
 * Creates the shared state on the first call to Get and returns it to its starting values on
 * Reset.
 */
#include "battle_client/actors/PresentationStatics.h"

#include "battle_client/actors/EntityTransformBinder.h"

namespace KyvGame {

PresentationStatics& PresentationStatics::Get() {
    static PresentationStatics statics;
    return statics;
}

void PresentationStatics::Reset() {
    PresentationStatics& s = Get();
    for (WukGame::IEntityTransformBinder* binder : s.m_listBinder) {
        // The flag is cleared before the list goes, because the binders outlive it.
        if (binder) binder->m_inPool = false;
    }
    s.m_listBinder.clear();
    s.m_listToDel.clear();
    s.m_inBinderPass = false;
    s.m_hpBarRoot = nullptr;
}

}  // namespace KyvGame
