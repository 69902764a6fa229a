#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A lazy walk over one master-data table. Nothing is read when the sequence is made; each walk
// (each begin()) takes the table's rows as they are when it starts and yields, in buffer order, the
// value the selector makes of every row it does not turn down. A table not loaded walks empty.
template <class Row, class Value> class MasterSequence {
public:
    using Rows = std::shared_ptr<const std::vector<Row>>;
    using RowsSource = std::function<Rows()>;
    using Selector = std::function<std::optional<Value>(const Row&)>;

    MasterSequence() = default;
    MasterSequence(RowsSource rows, Selector select)
        : rows_(std::move(rows)), select_(std::make_shared<const Selector>(std::move(select))) {}

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Rows rows, std::shared_ptr<const Selector> select)
            : rows_(std::move(rows)), select_(std::move(select)) {
            Settle();
        }

        const Value& operator*() const { return *current_; }
        const Value* operator->() const { return &*current_; }
        Iterator& operator++() {
            ++index_;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }

        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it.current_; }

    private:
        // Moves to the first row from index_ on that the selector takes, or past the end.
        void Settle() {
            current_.reset();
            if (!rows_ || !select_ || !*select_) return;
            for (; index_ < rows_->size(); ++index_) {
                current_ = (*select_)((*rows_)[index_]);
                if (current_) return;
            }
        }

        Rows rows_;
        std::shared_ptr<const Selector> select_;
        std::size_t index_ = 0;
        std::optional<Value> current_;
    };

    Iterator begin() const { return Iterator(rows_ ? rows_() : nullptr, select_); }
    std::default_sentinel_t end() const { return {}; }

private:
    RowsSource rows_;
    std::shared_ptr<const Selector> select_;
};
