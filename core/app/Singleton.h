#pragma once

namespace KyvGame {

// One lazily created instance per type, alive until the process ends.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace KyvGame
