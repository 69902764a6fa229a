#pragma once

#include <stdexcept>
#include <string>

// Why a master-data buffer could not be loaded. A load that raises it stops where it arose.
class MasterDataError : public std::runtime_error {
public:
    enum class Kind {
        Verification, // the bytes are no well-formed master-data buffer; nothing was replaced
        DuplicateKey, // a keyed table holds two rows with one key
        MissingKey,   // a row of a table keyed by a string has no key
        File,         // the buffer's file could not be read
    };

    MasterDataError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};
