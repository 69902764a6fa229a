#pragma once

#include <string>
#include <string_view>

// Reads the JSON record at a content key (<content>/<key>.json, through the content key check); false,
// with the key and the reason in error, when it is missing or not the record.
bool ReadContentRecordText(std::string_view key, std::string& text, std::string& error);

template <class T> bool ReadContentRecord(std::string_view key, T& record, std::string& error);

#include "platform/records/JsonRecord.h"

template <class T> bool ReadContentRecord(std::string_view key, T& record, std::string& error) {
    std::string text;
    if (!ReadContentRecordText(key, text, error)) return false;
    std::string reason;
    if (!platform::TryFromJsonText(text, record, &reason)) {
        error = std::string(key) + ": " + reason;
        return false;
    }
    return true;
}
