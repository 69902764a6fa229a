#pragma once

#include <string>
#include <utility>

#include "platform/records/JsonRecord.h"

namespace platform {

// As TryFromJsonText of the node's text, read from the node itself: authored parameters that are
// already a tree are not written out and read back. A failed read changes nothing.
template <class T> bool TryFromJson(const nlohmann::ordered_json& json, T& out, std::string* error = nullptr) {
    try {
        T read = out;
        FromJson(json, read);
        out = std::move(read);
        return true;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

}  // namespace platform
