#pragma once
// OKNOOCZEKIWANIA: "please wait" while long work runs, until destroyed (a scope guard).
// OKNOPOSTEPU: the same with a bar that moves a step at each zrob(). Both really paint while
// the work goes on, because they let the window system draw at each step.

#include <memory>
#include <string>

struct OknoOczekiwaniaImpl;

class OknoOczekiwania {
public:
    explicit OknoOczekiwania(const std::string& tekst = "Proszę czekać...");
    ~OknoOczekiwania();
    OknoOczekiwania(const OknoOczekiwania&) = delete;
    OknoOczekiwania& operator=(const OknoOczekiwania&) = delete;
    void destroy();

    // A wait for something that may be given up (an answer over the network): the window says
    // that Esc stops it, and przerwane() tells whether the user has pressed it. The caller calls
    // czekaj() between the steps of its work; it lets every window draw and the wait window take
    // the user's keys.
    struct Przerywalne {};
    OknoOczekiwania(const std::string& tekst, Przerywalne /*przerywalne*/);
    void czekaj();
    bool przerwane() const;

private:
    std::unique_ptr<OknoOczekiwaniaImpl> impl_;
};

class OknoPostepu {
public:
    OknoPostepu(long kroki, const std::string& tekst);
    ~OknoPostepu();
    OknoPostepu(const OknoPostepu&) = delete;
    OknoPostepu& operator=(const OknoPostepu&) = delete;
    // One step done.
    void zrob();
    void destroy();
    long zrobione() const { return zrobione_; }

private:
    std::unique_ptr<OknoOczekiwaniaImpl> impl_;
    long kroki_;
    long zrobione_ = 0;
};
