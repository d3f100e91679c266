#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng::tween {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far, Join
// starts it with the last appended one, Insert at a given time; intervals and callbacks
// likewise. Members are driven by the sequence (they leave the runner), read their start values
// when the timeline first reaches them, and the whole sequence stops if any member's target dies.
// Callbacks fire when the timeline passes them forwards.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.f) {}

    Sequence& Append(Tween& t);
    Sequence& Append(const TweenPtr& t) { return t ? Append(*t) : *this; }
    Sequence& Join(Tween& t);
    Sequence& Join(const TweenPtr& t) { return t ? Join(*t) : *this; }
    Sequence& Insert(float at, Tween& t);
    Sequence& Insert(float at, const TweenPtr& t) { return t ? Insert(at, *t) : *this; }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    bool linksAlive() const override;

protected:
    void apply(float local) override;
    void onRestart() override;

private:
    struct Item {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
    };
    void add(float at, Tween& t);
    void insertSorted(Item item);

    std::vector<Item> items_;
    float lastAppendStart_ = 0.f;
    float last_ = -1.f;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace eng::tween
