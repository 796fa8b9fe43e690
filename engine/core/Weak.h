#pragma once
// Callbacks that may outlive their owner: calling them after the owner is gone does nothing.
// bindWeak serves owners held by shared_ptr; Liveness serves owners held any other way.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace rt {

// An owner's token. Callbacks wrapped by it run only while the owner lives and end() has not
// been called; a wrapped callback that returns a value returns its default once the owner is gone.
class Liveness {
  public:
    Liveness() = default;
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    template <class F>
    auto wrap(F fn) const {
        std::weak_ptr<const char> weak = token_;
        return [weak, fn = std::move(fn)](auto&&... args) mutable {
            using R = std::invoke_result_t<F&, decltype(args)...>;
            if (weak.expired()) {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            return fn(std::forward<decltype(args)>(args)...);
        };
    }

    // A token other holders can watch; it expires with the owner or at end().
    std::weak_ptr<const void> watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    // Silences every callback wrapped so far; later wraps are born silent.
    void end() { token_.reset(); }
    // Silences every callback wrapped so far and starts a fresh token for new ones.
    void renew() { token_ = std::make_shared<const char>(0); }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

template <class T, class F>
auto bindWeak(const std::shared_ptr<T>& obj, F fn) {
    std::weak_ptr<T> weak = obj;
    return [weak, fn = std::move(fn)](auto&&... args) {
        if (auto self = weak.lock()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class F>
auto bindWeak(const std::weak_ptr<T>& weak, F fn) {
    return [weak, fn = std::move(fn)](auto&&... args) {
        if (auto self = weak.lock()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace rt
