#pragma once
// A call over the network (the mail server, the taxpayer list) made while the user waits: a wait
// window stands over it, every window goes on drawing, and Esc gives it up. No thread: the call
// is driven step by step between the wait window's events. Messages about it are Polish.

#include <string>

struct WynikPolaczenia {
    int kod = 0;              // libcurl's result; 0 when the call went through
    bool przerwane = false;   // the user gave it up with Esc
};

// Runs a prepared libcurl transfer (an easy handle) under a wait window with the given text.
WynikPolaczenia WykonajPolaczenie(void* polaczenie, const std::string& tekstOczekiwania);

// How a message names the other side: "serwer poczty", "serwera poczty", "serwerem poczty".
struct NazwaStrony {
    std::string kto;    // nominative
    std::string kogo;   // genitive
    std::string kim;    // instrumental
};

// What went wrong, for a message.
std::string OpisBleduPolaczenia(int kod, const NazwaStrony& strona);
