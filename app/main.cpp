#include "engine/Debug.h"

int main() {
    Engine::Debug::Log("gameclient started");
    return 0;
}
