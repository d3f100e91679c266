#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// What a suspended routine waits for.
enum class RoutineWait { None, Seconds, SecondsRealtime, NextFrame, NextFixedStep, Until };

// A resumable routine: a member function coroutine that returns Routine and takes its
// parameters by value. Start it with Component::StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double until = 0.0;
        uint64_t stamp = 0;
        std::function<bool()> predicate;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_{};
};

// Identifies a started routine; 0 means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
double routineClockNow(RoutineWait kind);
uint64_t routineStampNow(RoutineWait kind);
}  // namespace detail

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().until = detail::routineClockNow(RoutineWait::Seconds) + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::SecondsRealtime;
        h.promise().until = detail::routineClockNow(RoutineWait::SecondsRealtime) + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::NextFrame;
        h.promise().stamp = detail::routineStampNow(RoutineWait::NextFrame);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::NextFixedStep;
        h.promise().stamp = detail::routineStampNow(RoutineWait::NextFixedStep);
    }
    void await_resume() const noexcept {}
};

// Resumes once the predicate holds; it is tested each frame after Update.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait::Until;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
