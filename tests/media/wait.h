#pragma once
// Waiting for real players: the event loop runs until a condition holds. The time limit is only a safety net
// for a broken player; no test asserts on how long anything took.

#include <functional>

namespace media_test {

// Runs the event loop until condition() is true or the safety limit passes; returns condition().
bool waitUntil(const std::function<bool()>& condition, int safetyMs = 10000);

} // namespace media_test
