#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A vector field of one record, walked lazily: nothing is read until the walk, and each step reads
// the vector's length anew. Copying it copies the record view only.
template <class Row, auto At, auto Length> struct MasterVectorEnumerable {
    using RawElement = std::invoke_result_t<decltype(At), const Row&, int>;
    // String vectors yield texts; their elements are never absent within the length.
    using value_type =
        std::conditional_t<std::is_same_v<RawElement, std::optional<std::string>>, std::string, RawElement>;

    // The element at index j, a string element decoded into a new text.
    static value_type Read(const Row& row, int j) {
        auto element = (row.*At)(j);
        if constexpr (std::is_same_v<RawElement, std::optional<std::string>>) {
            return std::move(element).value_or(std::string());
        } else {
            return element;
        }
    }
    static int LengthOf(const Row& row) { return (row.*Length)(); }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = MasterVectorEnumerable::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        Iterator() = default;
        explicit Iterator(const Row& element) : element_(element), index_(0) {}

        value_type operator*() const { return Read(element_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }

        // A walk has ended once its index is not below the length. The default iterator walks the empty
        // view, whose length is 0, so it is the end.
        bool AtEnd() const { return index_ >= LengthOf(element_); }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            const bool aEnd = a.AtEnd();
            const bool bEnd = b.AtEnd();
            return aEnd == bEnd && (aEnd || a.index_ == b.index_);
        }

    private:
        // The walk's own copy of the enumerable's record view.
        Row element_;
        int index_ = 0;
    };

    Iterator begin() const { return Iterator(element); }
    Iterator end() const { return Iterator(); }

    Row element;
};

// A new list of the vector's elements in index order, sharing nothing with the buffer.
template <class Enumerable>
std::vector<typename Enumerable::value_type> CopyVector(const Enumerable& enumerable) {
    const int length = Enumerable::LengthOf(enumerable.element);
    std::vector<typename Enumerable::value_type> copy;
    copy.reserve(static_cast<std::size_t>(length > 0 ? length : 0));
    for (int j = 0; j < length; ++j)
        copy.push_back(Enumerable::Read(enumerable.element, j));
    return copy;
}
