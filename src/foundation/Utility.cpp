/*
 * Holds the non-template helpers: a clock reading moved to another epoch, two string builders and
 * a pointer bounds test. They keep no state between calls.
 */
#include "foundation/Utility.h"

#include <cctype>

#include "platform/device/Clock.h"
#include "platform/ui/Screen.h"

namespace OrvAsset {

namespace {
// 719162 days of 86400000 ms each.
constexpr int64_t kMillisFromYearOneTo1970 = 62135596800000LL;
}

int64_t Utility::GetCurrentTimeMillis() {
    return platform::Clock::LocalNowMs() + kMillisFromYearOneTo1970;
}

std::string Utility::GetHierarchyPath(const platform::Ref<platform::GameObject>& object) {
    const platform::GameObject* o = object.Get();
    if (o == nullptr) return {};
    std::string path = o->Name();
    // Walks up from the parent and puts each name in front, so the outermost ancestor ends up
    // first. A null object gives an empty path.
    for (const platform::Transform* t = o->GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        path = t->GetGameObject().Name() + "/" + path;
    }
    return path;
}

std::string Utility::NicifyEnumName(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    // Set at the start and after each underscore, and cleared by the next character even if it is
    // a digit: "LEVEL_2ND" becomes "Level 2nd".
    bool upper = true;
    for (char c : name) {
        if (c == '_') {
            result.push_back(' ');
            upper = true;
            continue;
        }
        // toupper and tolower are undefined for negative values other than EOF, which a plain char
        // can hold.
        const auto u = static_cast<unsigned char>(c);
        result.push_back(static_cast<char>(upper ? std::toupper(u) : std::tolower(u)));
        upper = false;
    }
    return result;
}

bool Utility::IsMouseOnScreen() {
    const platform::Vector2 p = platform::Screen::PointerPosition();
    return p.x >= 0.0f && p.x <= float(platform::Screen::Width()) && p.y >= 0.0f &&
           p.y <= float(platform::Screen::Height());
}

} // namespace OrvAsset
