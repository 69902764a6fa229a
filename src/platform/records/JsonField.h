#pragma once

#include <string_view>

namespace platform {

// One field of a JSON record: its key and the member it fills. Kept apart from JsonRecord.h so that small
// value types can list their fields without pulling in the JSON library.
template <class Owner, class Member> struct JsonField {
    std::string_view key;
    Member Owner::*member;

    constexpr JsonField(std::string_view fieldKey, Member Owner::*fieldMember)
        : key(fieldKey), member(fieldMember) {}
};

}  // namespace platform
