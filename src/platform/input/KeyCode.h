#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The keys the platform reports, whatever the device. Letters and digits have their lower-case
// ASCII codes.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Minus,
    Equals,
    Plus,
    // The device's back button (the Android back key); the desktop gives Escape instead.
    Back,
};

class KeyCodes {
public:
    static constexpr int kCount = static_cast<int>(KeyCode::Back) + 1;

    // The key's name as content writes it ("A", "Alpha1", "UpArrow", "Escape"); "" for None.
    static std::string_view Name(KeyCode key);
    static std::optional<KeyCode> FromName(std::string_view name);
};

}  // namespace platform
