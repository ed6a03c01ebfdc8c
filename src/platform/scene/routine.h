// Routines: member functions that wait in the middle. A component runs one with `StartRoutine`.
//
//     Routine Door::Open(float seconds) {
//         co_await Seconds(seconds);
//         co_await Swing();  // another routine, to its end
//     }
//
// Take parameters by value, and do not write one as a capturing lambda: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

// What a routine waits for. Made by the functions below.
struct RoutineWait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };
    Kind kind;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

// A wait in seconds never ends in the frame in which it began.
inline RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::GameTime, seconds}; }
inline RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealTime, seconds}; }
inline RoutineWait NextFrame() { return RealSeconds(0); }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
inline RoutineWait NextPhysicsStep() { return {RoutineWait::Kind::PhysicsStep}; }

// Names a started routine, to stop it or ask after it. The default names none.
enum class RoutineId : uint64_t {};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Coroutine() const { return handle; }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().fault) std::rethrow_exception(handle.promise().fault);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};
