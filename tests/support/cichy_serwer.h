#pragma once
// CichySerwer: a port on this machine that takes connections and never answers, as a server that
// hangs does. PrzerwijOczekiwanie: the user who, once a wait window has stood for a moment,
// presses Esc in it.

#include <string>

class CichySerwer {
public:
    CichySerwer();
    ~CichySerwer();
    CichySerwer(const CichySerwer&) = delete;
    CichySerwer& operator=(const CichySerwer&) = delete;
    int port() const { return port_; }

private:
    int gniazdo_ = -1;
    int port_ = 0;
};

// The next wait window that appears gets Esc after 300 ms; its texts go into `tekst`.
void PrzerwijOczekiwanie(std::string* tekst);
