#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/Routine.h"

namespace eng {

class Component;
class Engine;

// Owns the frames of running routines and resumes them when what they wait for has come.
// Only the scheduler destroys coroutine frames.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component* owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle h) const;
    // The frame pass (after Update and timed calls) and the pass after each fixed step.
    void resumeFramePass();
    void resumeFixedPass();
    void destroyAll();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        LifeToken life;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    void pass(bool fixed);
    // Resumes one routine; false when it has finished (or failed) and can be dropped.
    bool resume(Entry& e);
    bool ownerGone(const Entry& e) const;
    void reap();

    Engine& engine_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
