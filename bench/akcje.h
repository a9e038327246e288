#pragma once
// The user actions the benchmark times, one line each in the table of akcje.cpp: what the user
// does, its limit in scans, and the action itself. An action may have an untimed step before and
// after each run (choosing its document, undoing what it committed), so that every run and every
// later benchmark starts from the same firm.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Akcja {
    std::string nazwa;
    double limit = 0;   // in scans
    std::function<void()> wykonaj;
    std::function<void()> przed = {};
    std::function<void()> po = {};
};

std::vector<Akcja> Akcje();

// A scratch file of the actions (a statement to import, a transfer file written) in the temporary
// directory, its name carrying this process's number: benchmarks of two firms may run at once.
std::filesystem::path PlikRoboczy(const std::string& nazwa);
