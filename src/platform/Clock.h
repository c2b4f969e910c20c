#pragma once
#include <QDateTime>

namespace skev {

// The current time (now()) behind an interface: backup suffixes, file dates and event numbers
// carry it, and tests fix it to compare files byte for byte.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace skev
