#pragma once
// The outcome of a file or database operation: a value or an error, never an exception.
// Reading the value of a failed result is a programmer error and throws.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace rt {

template <class E>
struct Failure {
    E error;
};

template <class E>
Failure<E> fail(E error) {
    return Failure<E>{std::move(error)};
}

template <class T, class E>
class [[nodiscard]] StorageResult {
  public:
    StorageResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    StorageResult(Failure<E> f) : state_(std::in_place_index<1>, std::move(f.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        check();
        return std::get<0>(state_);
    }
    const T& value() const& {
        check();
        return std::get<0>(state_);
    }
    T&& value() && {
        check();
        return std::get<0>(std::move(state_));
    }
    T valueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The error of a failed result; asking a successful one is a programmer error.
    const E& error() const {
        if (ok()) throw std::logic_error("no error: the operation succeeded");
        return std::get<1>(state_);
    }

  private:
    void check() const {
        if (!ok()) throw std::logic_error("no value: " + std::get<1>(state_).text());
    }
    std::variant<T, E> state_;
};

// A result without a value: success or an error.
template <class E>
class [[nodiscard]] StorageResult<void, E> {
  public:
    StorageResult() = default;
    StorageResult(Failure<E> f) : error_(std::move(f.error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const E& error() const {
        if (ok()) throw std::logic_error("no error: the operation succeeded");
        return *error_;
    }

  private:
    std::optional<E> error_;
};

}  // namespace rt
