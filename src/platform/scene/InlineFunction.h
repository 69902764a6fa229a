#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Room>
class InlineFunction;

// A stored callable like std::function, with room of its own for Room bytes of captures: a callback that
// carries a whole record (a path search's answer) is kept in place instead of on the heap. A callable too
// large for the room, or one that may throw when moved, still goes to the heap. An empty std::function
// or null pointer given to it leaves it empty.
template <class R, class... Args, std::size_t Room>
class InlineFunction<R(Args...), Room> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT: implicit, like std::function

    template <class F, class D = std::decay_t<F>>
        requires(!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...> &&
                 std::is_copy_constructible_v<D>)
    InlineFunction(F&& callable) {  // NOLINT: implicit, like std::function
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!static_cast<bool>(callable)) return;
        }
        if constexpr (kInPlace<D>) {
            ::new (static_cast<void*>(room_)) D(std::forward<F>(callable));
        } else {
            ::new (static_cast<void*>(room_)) D*(new D(std::forward<F>(callable)));
        }
        ops_ = &OpsOf<D>::table;
    }

    InlineFunction(const InlineFunction& other) {
        if (other.ops_ != nullptr) other.ops_->copy(other.room_, room_);
        ops_ = other.ops_;
    }
    InlineFunction(InlineFunction&& other) noexcept {
        if (other.ops_ != nullptr) other.ops_->move(other.room_, room_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) {
            InlineFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other.ops_ != nullptr) other.ops_->move(other.room_, room_);
            ops_ = std::exchange(other.ops_, nullptr);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    R operator()(Args... args) const { return ops_->call(room_, std::forward<Args>(args)...); }

private:
    template <class D>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <class D>
    static constexpr bool kInPlace = sizeof(D) <= Room && alignof(D) <= alignof(std::max_align_t) &&
                                     std::is_nothrow_move_constructible_v<D>;

    struct Ops {
        R (*call)(const unsigned char*, Args&&...);
        void (*copy)(const unsigned char*, unsigned char*);
        // Moves into the other room and ends the source.
        void (*move)(unsigned char*, unsigned char*) noexcept;
        void (*destroy)(unsigned char*) noexcept;
    };

    template <class D>
    struct OpsOf {
        static D& Get(const unsigned char* room) {
            unsigned char* at = const_cast<unsigned char*>(room);
            if constexpr (kInPlace<D>) {
                return *std::launder(reinterpret_cast<D*>(at));
            } else {
                return **std::launder(reinterpret_cast<D**>(at));
            }
        }
        static R Call(const unsigned char* room, Args&&... args) {
            // A void function discards what the callable returns, as std::function does.
            if constexpr (std::is_void_v<R>) {
                Get(room)(std::forward<Args>(args)...);
            } else {
                return Get(room)(std::forward<Args>(args)...);
            }
        }
        static void Copy(const unsigned char* from, unsigned char* to) {
            if constexpr (kInPlace<D>) {
                ::new (static_cast<void*>(to)) D(Get(from));
            } else {
                ::new (static_cast<void*>(to)) D*(new D(Get(from)));
            }
        }
        static void Move(unsigned char* from, unsigned char* to) noexcept {
            if constexpr (kInPlace<D>) {
                D& source = Get(from);
                ::new (static_cast<void*>(to)) D(std::move(source));
                source.~D();
            } else {
                ::new (static_cast<void*>(to)) D*(&Get(from));
            }
        }
        static void Destroy(unsigned char* room) noexcept {
            if constexpr (kInPlace<D>) {
                Get(room).~D();
            } else {
                delete &Get(room);
            }
        }
        static constexpr Ops table{&Call, &Copy, &Move, &Destroy};
    };

    void Reset() noexcept {
        if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(room_);
    }

    alignas(std::max_align_t) unsigned char room_[Room];
    const Ops* ops_ = nullptr;
};

}  // namespace platform
