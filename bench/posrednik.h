#pragma once
// A proxy of the benchmark's own between it and the PostgreSQL server, on loopback, that holds
// every packet for a given time on its way in either direction, so that a round trip costs twice
// that, as over a network: an office's costs some 0.5 to 1 ms, a Unix socket's some 0.02. It runs
// in a child process of its own, so that neither its processor time nor its memory counts in the
// benchmark's, and ends with the benchmark.

#include <string>

// Starts the proxy in front of the server of the libpq address `adres` and returns an address of
// the same database through it. Throws std::runtime_error when it cannot.
std::string UruchomPosrednika(const std::string& adres, double milisekund);
