#pragma once
// Makes the system's final sync fail, as a disk that reports a write error
// only when the data reach it would. This test program carries its own
// fsync: it passes every call on to the system, except while a TFailingSync
// lives, when each call fails with that object's errno value.
class TFailingSync {
public:
    explicit TFailingSync(int error);
    ~TFailingSync();
    TFailingSync(const TFailingSync&) = delete;
    TFailingSync& operator=(const TFailingSync&) = delete;
};
