// Timed sequences as C++20 coroutines. A Routine is a move-only owner of its coroutine; a
// component starts it with start_routine and the world resumes it when what it awaits is due:
//   co_await seconds(2);  co_await real_seconds(1);  co_await next_frame();
//   co_await fixed_step();  co_await until([&] { return ready; });  co_await other_routine();
// An exception thrown by a nested routine reaches the routine that awaited it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineRecord;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence waits for.
enum class WaitKind { next_frame, game_time, real_time, fixed_step, until };

// The condition of until(). GCC 12 may run the destructor of a co_await expression's
// temporaries twice; this holder frees its function once and turns empty, so a second run
// does no harm.
class WaitPredicate {
public:
    WaitPredicate() = default;
    explicit WaitPredicate(std::function<bool()> fn)
        : fn_(new std::function<bool()>(std::move(fn))) {}
    WaitPredicate(const WaitPredicate& other)
        : fn_(other.fn_ ? new std::function<bool()>(*other.fn_) : nullptr) {}
    WaitPredicate& operator=(const WaitPredicate& other) {
        if (this != &other) {
            WaitPredicate copy(other);
            std::swap(fn_, copy.fn_);
        }
        return *this;
    }
    ~WaitPredicate() {
        delete fn_;
        fn_ = nullptr;
    }
    bool operator()() const { return fn_ && (*fn_)(); }

private:
    std::function<bool()>* fn_ = nullptr;
};

struct WaitFor {
    WaitKind kind;
    double seconds = 0;
    WaitPredicate predicate;

    bool await_ready() const { return kind == WaitKind::until && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Game time: follows the time scale.
inline WaitFor seconds(double s) { return {WaitKind::game_time, s, {}}; }
inline WaitFor real_seconds(double s) { return {WaitKind::real_time, s, {}}; }
inline WaitFor next_frame() { return {WaitKind::next_frame, 0, {}}; }
inline WaitFor fixed_step() { return {WaitKind::fixed_step, 0, {}}; }
// The same compiler fault hits a condition written in place when it owns resources (a
// lambda capturing a shared_ptr by value): name it in a local first, or capture by reference.
template <typename F>
WaitFor until(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "until(): a condition that owns resources must be a named local; GCC 12 "
                  "destroys the temporaries of a co_await expression twice");
    return {WaitKind::until, 0, WaitPredicate(std::function<bool()>(std::forward<F>(predicate)))};
}

// Identifies a started sequence for stop_routine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
