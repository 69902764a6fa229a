#pragma once

#include "masterdata/MasterBuffer.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Only the root view hands out the key, so a view can only point at a table inside a buffer that
// has passed verification.
class MasterViewKey {
    friend class Master;
    MasterViewKey() = default;
};

// A row of a master-data table, read in place: a pointer to the table and a shared reference to
// its buffer. The empty view (no buffer) stands for "no record"; its fields read as their defaults.
template <class Row> class MasterView {
public:
    using Schema = Row;

    MasterView() = default;
    MasterView(MasterViewKey, std::shared_ptr<const MasterBuffer> buffer, const Row* row)
        : row_(row), buffer_(row != nullptr ? std::move(buffer) : nullptr) {}

    // The buffer of the record, or none for the empty view: the presence test of a record.
    const std::shared_ptr<const MasterBuffer>& ByteBuffer() const { return buffer_; }

protected:
    template <class T> T Scalar(T (Row::*get)() const) const {
        return row_ != nullptr ? (row_->*get)() : T{};
    }

    std::optional<std::string> String(const flatbuffers::String* (Row::*get)() const) const {
        const flatbuffers::String* text = row_ != nullptr ? (row_->*get)() : nullptr;
        if (text == nullptr) return std::nullopt;
        return text->str();
    }

    // The text in place, copying nothing; empty for an absent field. Valid while the master data is.
    std::string_view StringView(const flatbuffers::String* (Row::*get)() const) const {
        const flatbuffers::String* text = row_ != nullptr ? (row_->*get)() : nullptr;
        return text != nullptr ? std::string_view(text->c_str(), text->size()) : std::string_view();
    }

    // True when the field holds exactly that text; reads in place, copying nothing.
    bool StringIs(const flatbuffers::String* (Row::*get)() const, std::string_view value) const {
        const flatbuffers::String* text = row_ != nullptr ? (row_->*get)() : nullptr;
        return text != nullptr && std::string_view(text->c_str(), text->size()) == value;
    }

    template <class T> int Length(const flatbuffers::Vector<T>* (Row::*get)() const) const {
        const flatbuffers::Vector<T>* vector = row_ != nullptr ? (row_->*get)() : nullptr;
        return vector != nullptr ? static_cast<int>(vector->size()) : 0;
    }

    // An index outside the vector reads the element default instead of bytes beyond it.
    template <class T> T Element(const flatbuffers::Vector<T>* (Row::*get)() const, int j) const {
        const flatbuffers::Vector<T>* vector = row_ != nullptr ? (row_->*get)() : nullptr;
        if (vector == nullptr || j < 0 || static_cast<flatbuffers::uoffset_t>(j) >= vector->size()) {
            return T{};
        }
        return vector->Get(static_cast<flatbuffers::uoffset_t>(j));
    }

    std::optional<std::string>
    StringElement(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* (Row::*get)() const,
                  int j) const {
        const auto* vector = row_ != nullptr ? (row_->*get)() : nullptr;
        if (vector == nullptr || j < 0 || static_cast<flatbuffers::uoffset_t>(j) >= vector->size()) {
            return std::nullopt;
        }
        return vector->Get(static_cast<flatbuffers::uoffset_t>(j))->str();
    }

    const Row* row_ = nullptr;
    std::shared_ptr<const MasterBuffer> buffer_;
};
