#pragma once

#include <stdexcept>

namespace platform {

// A text that is not the JSON of the record asked for; the message names where and why.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Outside text that passes the bounds it is read under (see JsonLimits).
class JsonLimitError : public JsonError {
public:
    using JsonError::JsonError;
};

} // namespace platform
