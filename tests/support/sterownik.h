#pragma once
// SterownikTestowy: acts as the user on the real widgets offscreen. It finds a window by its
// title, types in the field beside a label, presses a button or a key, picks a row, reads a
// cell, and answers the standard dialogs from a script: a question or a notice that the test
// did not expect fails the test instead of waiting for a user. Every window it looks at is
// checked for controls that overlap, leave the window or clip their caption, for a value that
// does not fit its field or column, and for a button that no key reaches; every printout a test
// makes is read likewise (support/wydruki.h).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/windows/dialogi.h"
#include "host/windows/geometria.h"
#include "host/windows/okno.h"

class PrzegladarkaBazowa;
class QWidget;

class SterownikTestowy {
public:
    SterownikTestowy();
    ~SterownikTestowy();

    // The next dialog: its kind ('P' question, 'p' question that offers "Nie" first, 'N'
    // failure, 'W' notice), a part of its text, and the answer to a question. `gdyPokazane` runs
    // while the dialog is shown, before the answer: what another workstation does while this one
    // waits for its user.
    void oczekuj(RodzajDialogu rodzaj, std::string fragment, bool odpowiedz = true,
                 std::function<void()> gdyPokazane = {});
    // Every expected dialog came.
    void sprawdzOczekiwane();
    // Texts of the dialogs shown so far.
    const std::vector<std::string>& dialogi() const { return pokazane_; }

    // The open window with this title (fails the test when there is none).
    Okno& okno(const std::string& tytul);
    bool otwarte(const std::string& tytul) const;
    // `ktore` counts the fields further right on the label's line (0: the nearest).
    void wpisz(Okno& okno, const std::string& etykieta, const std::string& tekst, std::size_t ktore = 0);
    // Typed, and the focus left in the field, as when a key saves at once: no change is reported.
    void wpiszNieOpuszczajac(Okno& okno, const std::string& etykieta, const std::string& tekst, std::size_t ktore = 0);
    std::string odczytaj(Okno& okno, const std::string& etykieta, std::size_t ktore = 0);
    // The field beside the label is where its window's input focus is.
    bool maFokus(Okno& okno, const std::string& etykieta, std::size_t ktore = 0);
    void nacisnij(Okno& okno, const std::string& podpis);
    // A check box by its caption.
    void zaznacz(Okno& okno, const std::string& podpis, bool tak = true);
    bool zaznaczone(Okno& okno, const std::string& podpis);
    // Acts in the window with this title as soon as it is open: for a window that waits in its
    // own event loop, so that the test's next line would come only after it closed.
    void gdyOtworzy(const std::string& tytul, std::function<void(Okno&)> akcja);
    void klawisz(Okno& okno, Klawisz klawisz);
    PrzegladarkaBazowa& lista(Okno& okno, std::size_t ktora = 0);
    void wybierzWiersz(Okno& okno, std::size_t wiersz);
    std::string komorka(Okno& okno, std::size_t wiersz, std::size_t kolumna);
    // The layout check: a list of what is wrong, empty when nothing. It needs no script, so a
    // test that answers its dialogs itself may check the windows it meets.
    static std::vector<std::string> bledyUkladu(Okno& okno);
    // A screenshot of the window, for looking at it; a bare file name goes into the directory
    // ROZ_ZRZUTY names, and is not made without it.
    void zrzut(Okno& okno, const std::string& plik);

private:
    void wpiszTekst(Okno& okno, const std::string& etykieta, const std::string& tekst, std::size_t ktore, bool opusc);
    static void bledyWartosci(QWidget* okno, std::vector<std::string>& bledy);
    static void bledyKlawiszy(QWidget* okno, std::vector<std::string>& bledy);
    struct Oczekiwany {
        RodzajDialogu rodzaj;
        std::string fragment;
        bool odpowiedz;
        std::function<void()> gdyPokazane;
    };
    std::deque<Oczekiwany> oczekiwane_;
    std::vector<std::string> pokazane_;
    std::vector<std::shared_ptr<Okno>> trzymane_;
};
