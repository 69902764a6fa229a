#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Resets every process-wide instance created through Singleton<T>; tests call it between cases.
class SingletonRegistry {
public:
    static void ResetAll() {
        auto& resets = Resets();
        // Last created first, as their dependencies usually run that way.
        while (!resets.empty()) {
            auto reset = std::move(resets.back());
            resets.pop_back();
            reset();
        }
    }

private:
    template <class T>
    friend class Singleton;
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

// A process-wide instance of T, created with T's default constructor on first access.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            SingletonRegistry::Resets().push_back([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool Exists() { return static_cast<bool>(Slot()); }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace platform
