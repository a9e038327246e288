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
