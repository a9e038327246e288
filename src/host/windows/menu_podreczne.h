#pragma once
// A popup menu of a few actions, opened at a control; the choice runs its action.

#include <functional>
#include <string>
#include <vector>

#include "host/windows/geometria.h"

class Kontrolka;

struct PozycjaMenu {
    std::string podpis;   // "~" marks the accelerator letter
    std::function<void()> akcja;
    bool wylaczona = false;
    // The window's key for the same action, shown beside the caption.
    Klawisz klawisz = Klawisz::Brak;
};

// Opens the menu at the control's top-left corner and runs the chosen action.
void MenuPodreczne(Kontrolka& przy, const std::vector<PozycjaMenu>& pozycje);
// Tests choose for the user: the caption (without "~") that the next menu picks, or "" to close it.
void WybierzZNastepnegoMenu(std::string podpis);
// The same, choosing by what the next menu offers: `wybor` gets the captions (without "~") of its
// items that can be chosen and returns the one to pick, or "" to close it.
void WybierzZNastepnegoMenu(std::function<std::string(const std::vector<std::string>& podpisy)> wybor);
