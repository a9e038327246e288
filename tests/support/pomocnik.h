#pragma once
// A second process for tests of what happens between workstations: the test binary starts
// itself again, runs one named task and reports through a pipe. A fresh process, not a
// fork, so that no connection of the first process is shared.

#include <chrono>
#include <functional>
#include <string>

struct Pomocnik {
    int pid = -1;
    char odpowiedz = 0;     // the first answer of the second process, 0 when it ended without one
    void zabij();           // SIGKILL, then wait
    int czekajNaKoniec();   // the exit status
};

// Starts the task `nazwa` in a second process with the text `miejsce` and waits for its first answer.
Pomocnik UruchomPomocnika(const std::string& nazwa, const std::string& miejsce);
// The same with a text `argument` for the task, waiting no longer than `limit` for the answer: a
// process that gives none by then is killed, and the answer is 0.
Pomocnik UruchomPomocnika(const std::string& nazwa, const std::string& miejsce, const std::string& argument,
                          std::chrono::seconds limit = std::chrono::seconds(120));

// Inside the second process.
void odpowiedz(char znak);
// The `argument` it was started with ("" when none).
std::string ArgumentPomocnika();
[[noreturn]] void czekaj();

using CialoPomocnika = std::function<void(const std::string& miejsce)>;
bool ZarejestrujPomocnika(const std::string& nazwa, CialoPomocnika cialo);

#define POMOCNIK(nazwa)                                                                                                \
    static void pomocnik_##nazwa(const std::string& miejsce);                                                          \
    static const bool zarejestrowany_##nazwa = ZarejestrujPomocnika(#nazwa, pomocnik_##nazwa);                         \
    static void pomocnik_##nazwa([[maybe_unused]] const std::string& miejsce)
