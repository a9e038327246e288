#pragma once
// Places and sizes of controls. Positions count from the bottom-left corner of the parent's
// drawing area, in the units of an 11 px font; the host flips them and scales them, by one
// factor, to the font in use, so that no caption or nine-digit amount is clipped.

struct Pozycja {
    int x = 0;
    int y = 0;
};

struct Rozmiar {
    int szerokosc = 0;
    int wysokosc = 0;
};

// Keys as the module names them: 65536 plus the virtual key code for a named key, Shift+Tab
// 131081; a key that types a character is that character's code, which no name here takes.
enum class Klawisz : int {
    Brak = 0,
    Tab = 9,
    Enter = 13,
    Esc = 27,
    PageUp = 65569,
    PageDown = 65570,
    End = 65571,
    Home = 65572,
    Lewo = 65573,
    Gora = 65574,
    Prawo = 65575,
    Dol = 65576,
    Insert = 65581,
    Delete = 65582,
    F1 = 65648,
    F2 = 65649,
    F3 = 65650,
    F4 = 65651,
    F5 = 65652,
    F6 = 65653,
    F7 = 65654,
    F8 = 65655,
    F9 = 65656,
    F10 = 65657,
    ShiftTab = 131081,
};

// The name of a key as a button shows it: "F2", "Esc".
const char* NazwaKlawisza(Klawisz klawisz);
