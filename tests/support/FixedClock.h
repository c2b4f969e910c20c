/*
 * Gives the code under test a time that stands still until set() replaces it.
 */
#pragma once
#include "platform/Clock.h"

namespace skev {

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void set(QDateTime t) { t_ = std::move(t); }

private:
    QDateTime t_;
};

}  // namespace skev
