#pragma once
// The host's GUI application: made once, before the first window. Without a display it fails
// with a clear message instead of aborting.

#include <functional>
#include <optional>
#include <string>

#include "host/windows/dialogi.h"

class Aplikacja {
public:
    // Makes the application if there is none; throws std::runtime_error without a display.
    static void zapewnij();
    static bool istnieje();
    // Runs the event loop until the last window closes.
    static int wykonaj();
};

// Who answers the standard dialogs instead of the user: tests script the user so. The
// function gets the kind and the text, and gives the answer to a question. With none set, the
// dialogs are shown.
using Odpowiadacz = std::function<bool(RodzajDialogu rodzaj, const std::string& tekst)>;
void UstawOdpowiadacza(Odpowiadacz odpowiadacz);
