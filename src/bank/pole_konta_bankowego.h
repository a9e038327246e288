#pragma once
// PoleKontaBankowego: the field in which one of the firm's bank accounts is chosen. Its value
// is the account's number (KONTAB.KONTO), the text every other table names an account by; it
// shows the account's name and currency, or its number and bank when it has no name. The
// button beside it, or the Down arrow, opens the list "Wybierz konto bankowe" of all accounts,
// where one is chosen and accounts are added, edited and deleted. A value set by the program
// is reported through itemSelected as a choice is. After an account is edited or deleted in
// that list, the field reads its own account again, so that its text and fields describe what
// is stored under its number, and reports a change through itemSelected too.

#include <functional>
#include <string>
#include <string_view>

#include "host/klasa.h"
#include "host/windows/pola.h"

class PrzyciskPola;

// The chosen account's fields, in the order of the picker's columns.
struct RekordKontaBankowego {
    std::string nazwa, bank, konto, waluta, swift;
    bool operator==(const RekordKontaBankowego&) const = default;
};

class PoleKontaBankowego : public PoleTekstowe {
public:
    std::string pobierzDana() const { return wartosc_; }
    // Chooses the account with that number; a number no account has keeps it with empty fields.
    void ustawDana(std::string_view konto);
    bool pusta() const override { return wartosc_.empty(); }
    // The first account in the order of banks; nothing when there is none.
    void ustawPierwszy();
    void ustawDomyslne();
    void ustawDomyslneVAT();
    void disable();
    void enable();
    // Opens the list of accounts.
    void wybierz();
    // Reads the account of the value again, for when it may have changed elsewhere; reports
    // through itemSelected only when what the field describes changed.
    void odswiez();

    // The width, in layout units, of the field with its button in which the widest of the
    // firm's accounts shows whole; and the field laid out in a width, its left edge kept.
    static int szerokoscNajszerszego();
    void ustawSzerokosc(int szerokosc);

    // The display text, from the value and the chosen account's fields.
    static std::string wyswietlJako(const std::string& konto, const RekordKontaBankowego& r);
    std::string wyswietlJako() const { return wyswietlJako(wartosc_, Rekord); }

    RekordKontaBankowego Rekord;
    const std::string& cNazwa() const { return Rekord.nazwa; }
    const std::string& cBank() const { return Rekord.bank; }
    const std::string& cKonto() const { return Rekord.konto; }
    const std::string& cWaluta() const { return Rekord.waluta; }
    const std::string& cSwift() const { return Rekord.swift; }

    std::function<void()> itemSelected;

private:
    friend class ObszarRysowania;
    PoleKontaBankowego(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    void wybrano(std::string_view konto);

    std::string wartosc_;
    PrzyciskPola* przycisk_ = nullptr;
};

ROZ_EKSPORT const OpisKlasy* POLEKONTABANKOWEGO();
