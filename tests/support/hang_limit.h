#pragma once

// How long a test waits for something that should come at once. Tests never wait a fixed time: they
// wait for the event itself, and only a hang runs into this limit, never a loaded machine.
constexpr int kHangLimitMs = 60000;
